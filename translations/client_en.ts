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
