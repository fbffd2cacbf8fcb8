<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name></name>
    <message id="error">
        <source>error</source>
        <translation>Error</translation>
    </message>
    <message id="info">
        <source>info</source>
        <translation>Information</translation>
    </message>
    <message id="ok">
        <source>ok</source>
        <translation>Ok</translation>
    </message>
    <message id="cancel">
        <source>cancel</source>
        <translation>Cancel</translation>
    </message>
    <message id="yes">
        <source>yes</source>
        <translation>Yes</translation>
    </message>
    <message id="no">
        <source>no</source>
        <translation>No</translation>
    </message>
    <message id="startscreen_please_wait_caption">
        <source>startscreen_please_wait_caption</source>
        <translation>Please wait</translation>
    </message>
    <message id="startscreen_please_wait_description">
        <source>startscreen_please_wait_description</source>
        <translation>The game is being prepared. This may take a moment.</translation>
    </message>
    <message id="configuration_invalid">
        <source>configuration_invalid</source>
        <translation>Your configuration could not be read and was reset to the defaults.</translation>
    </message>
    <message id="startscreen_client_title_regular">
        <source>startscreen_client_title_regular</source>
        <translation>Marok</translation>
    </message>
    <message id="launcher_start_failed">
        <source>launcher_start_failed</source>
        <translation>The launcher could not be started. Please start it yourself to update the game.</translation>
    </message>
    <message id="launcher_start_pointless_due_to_files_uptodate">
        <source>launcher_start_pointless_due_to_files_uptodate</source>
        <translation>The game files are up to date, so the launcher was not started.</translation>
    </message>
    <message id="asset_file_corrupted_please_restart">
        <source>asset_file_corrupted_please_restart</source>
        <translation>A game file is damaged. Please restart the game so that it can be repaired.</translation>
    </message>
    <message id="connecting_caption">
        <source>connecting_caption</source>
        <translation>Connecting</translation>
    </message>
    <message id="connecting_description">
        <source>connecting_description</source>
        <translation>Connecting to the game world. Please wait.</translation>
    </message>
    <message id="renderer_auto">
        <source>renderer_auto</source>
        <translation>Automatic</translation>
    </message>
    <message id="renderer_opengl">
        <source>renderer_opengl</source>
        <translation>OpenGL</translation>
    </message>
    <message id="renderer_opengl_emulator">
        <source>renderer_opengl_emulator</source>
        <translation>OpenGL (software emulation)</translation>
    </message>
    <message id="renderer_software">
        <source>renderer_software</source>
        <translation>Software</translation>
    </message>
    <message id="renderer_anglev1">
        <source>renderer_anglev1</source>
        <translation>OpenGL ES (older build)</translation>
    </message>
    <message id="renderer_anglev2">
        <source>renderer_anglev2</source>
        <translation>OpenGL ES (current build)</translation>
    </message>
    <message id="dummy_unknown">
        <source>dummy_unknown</source>
        <translation>Unknown</translation>
    </message>
    <message id="market_filter_class_all">
        <source>market_filter_class_all</source>
        <translation>All Classes</translation>
    </message>
    <message id="market_filter_class_none">
        <source>market_filter_class_none</source>
        <translation>No Class</translation>
    </message>
    <message id="market_filter_class">
        <source>market_filter_class</source>
        <translation>Class %1</translation>
    </message>
    <message id="market_filter_tier">
        <source>market_filter_tier</source>
        <translation>Tier %1</translation>
    </message>
</context>
</TS>
