// The option pages on their own: what they show of the stored options, what they write back,
// and what they do with values QML should never send.
#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "gamewindow/actionbars/actionbarsqmloptionspage.h"
#include "gamewindow/options/buttonbarqmloptionspage.h"
#include "gamewindow/options/controlsqmloptionspage.h"
#include "gamewindow/options/graphicsqmloptionspages.h"
#include "gamewindow/options/interfaceqmloptionspage.h"
#include "gamewindow/options/simpleoptionpages.h"
#include "main/messagecapture.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace optionpages_test {

using marok::config::EClientOption;
using marok::config::EQtRenderer;
using marok::config::TClientOptions;

// filter keeps the messages that contain the text, with case mattering, so this counts messages
// and not occurrences within them.
int warningsContaining(const marok::test::TMessageCapture& capture, const QString& text)
{
    return static_cast<int>(capture.warnings().filter(text).size());
}

// The active renderer is process-wide: each test that changes it puts it back.
class ScopedActiveRenderer
{
public:
    // The old renderer is saved in the initializer list, before the body replaces it. The other
    // order would save the new value and restore nothing.
    explicit ScopedActiveRenderer(EQtRenderer renderer)
        : m_previous(marok::config::activeRenderer())
    {
        marok::config::setActiveRenderer(renderer);
    }
    // Restoring in the destructor also covers a test that leaves early through a failed ASSERT.
    ~ScopedActiveRenderer() { marok::config::setActiveRenderer(m_previous); }

private:
    EQtRenderer m_previous;
};

TEST(EffectsOptionsPage, LightLevelsShowWholeNumbersAndWrittenOnesReadBackUnchanged)
{
    TClientOptions options;
    options.setFloatOption(EClientOption::LightAmbientLevel, 0.25f);
    // The two levels use different scales. Ambient light is a plain percentage, 0.25 showing as
    // 25, while the cloud level runs backwards over a smaller range: 0.75 shows as 50, and 100 is
    // written as 0.5.
    options.setFloatOption(EClientOption::LightAttenuationCloudsIndoor, 0.75f);
    marok::config::TEffectsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    EXPECT_EQ(page.ambientLightLevel(), 25u);
    EXPECT_EQ(page.lightAttenuationCloudsIndoor(), 50u);

    page.setAmbientLightLevel(30);
    page.setLightAttenuationCloudsIndoor(100);
    page.applyToClientOptions(options);
    EXPECT_FLOAT_EQ(options.getFloatOption(EClientOption::LightAmbientLevel), 0.3f);
    EXPECT_FLOAT_EQ(options.getFloatOption(EClientOption::LightAttenuationCloudsIndoor), 0.5f);

    // 0.29 is stored just below; cutting off would move the slider to 28.
    for (uint level : {29u, 57u, 99u, 1u}) {
        page.setAmbientLightLevel(level);
        page.setLevelSeparatorLevel(level);
        EXPECT_EQ(page.ambientLightLevel(), level);
        EXPECT_EQ(page.levelSeparatorLevel(), level);
    }
}

TEST(EffectsOptionsPage, WritingTheShownValueChangesNothing)
{
    TClientOptions options;
    // 0.251 falls between two slider steps and shows as 25. Writing 25 back must count as no
    // change, otherwise just opening and storing the page would round the option to 0.25.
    options.setFloatOption(EClientOption::LightAmbientLevel, 0.251f);
    marok::config::TEffectsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    QSignalSpy changed(&page, &marok::config::TEffectsQMLOptionsPage::changed);
    page.setAmbientLightLevel(page.ambientLightLevel());
    EXPECT_EQ(changed.count(), 0);
    page.applyToClientOptions(options);
    EXPECT_FLOAT_EQ(options.getFloatOption(EClientOption::LightAmbientLevel), 0.251f);
}

TEST(GraphicsAndEffectsPages, UnderTheSoftwareRendererVsyncAndLightReadOffAndIgnoreWrites)
{
    // The renderer is set before the pages are built and loaded, so they see the software renderer
    // from the start.
    const ScopedActiveRenderer software(EQtRenderer::Software);
    TClientOptions options;
    // The stored values differ on purpose: vsync is on but must read as off, and light is off and
    // must stay off when a write tries to turn it on.
    options.setBoolOption(EClientOption::VSyncEnabled, true);
    options.setBoolOption(EClientOption::LightEffectsEnabled, false);
    marok::config::TGraphicsQMLOptionsPage graphics;
    marok::config::TEffectsQMLOptionsPage effects;
    graphics.loadFromClientOptions(options);
    effects.loadFromClientOptions(options);
    EXPECT_FALSE(graphics.vSync());
    EXPECT_TRUE(graphics.rendererLimitationsActive());
    EXPECT_TRUE(effects.rendererLimitationsActive());

    // The vsync write repeats what the page shows, yet it contradicts the stored value, which is
    // true. Passing it on would lose the user's choice.
    graphics.setVSync(false);
    effects.setLightEffects(true);
    EXPECT_FALSE(effects.lightEffects());
    graphics.applyToClientOptions(options);
    effects.applyToClientOptions(options);
    // The stored values stay what they were: the software renderer may be a passing choice.
    EXPECT_TRUE(options.getBoolOption(EClientOption::VSyncEnabled));
    EXPECT_FALSE(options.getBoolOption(EClientOption::LightEffectsEnabled));
}

TEST(GraphicsOptionsPage, NoFpsLimitAndListIndexesOutsideTheListsStoreTheFirstChoice)
{
    const ScopedActiveRenderer automatic(EQtRenderer::Auto);
    TClientOptions options;
    options.setBoolOption(EClientOption::FrameRateLimitEnabled, true);
    // Antialiasing and renderer start away from the first entry of their lists, so that falling
    // back to the first one can be seen in the result.
    options.setAntialiasingMode(marok::config::ANTIALIASING_MODE_RETRO);
    options.setRenderer(EQtRenderer::Software);
    marok::config::TGraphicsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    EXPECT_EQ(page.rendererListModel().at(static_cast<int>(page.rendererIndex())),
              marok::config::rendererTypeText(EQtRenderer::Software));

    // The page shows the limit negated: no limit switched on is stored as FrameRateLimitEnabled
    // false.
    page.setProperty("noFpsLimitEnabled", true);
    // An index past the end selects the first choice, so 5 becomes no antialiasing and the 7 below
    // becomes Auto. The controls page differs: it ignores such rows and keeps the old one.
    page.setAntialiasingModeIndex(5);
    page.setRendererIndex(7);
    page.applyToClientOptions(options);
    EXPECT_FALSE(options.getBoolOption(EClientOption::FrameRateLimitEnabled));
    EXPECT_EQ(options.getAntialiasingMode(), marok::config::ANTIALIASING_MODE_NONE);
    EXPECT_EQ(options.getRenderer(), EQtRenderer::Auto);
}

TEST(GraphicsOptionsPage, TheRendererTooltipNamesTheActiveRendererAndTheMissingOnes)
{
    const ScopedActiveRenderer software(EQtRenderer::Software);
    // With no capabilities reported, the tooltip has to name the three renderers checked below as
    // missing, and the list must not offer them; the last check does this for one of them.
    marok::config::setRendererCapabilities(0);
    marok::config::TGraphicsQMLOptionsPage page;
    page.setRenderer(EQtRenderer::Auto);
    const QString tooltip = page.tooltipTextDisabledRenderers();
    // Auto is selected, but the tooltip has to open with the renderer really in use, here the
    // software one.
    EXPECT_TRUE(tooltip.startsWith(
        qtTrId("optionsmenu_engine_tooltip_auto").arg(marok::config::rendererTypeText(EQtRenderer::Software))));
    for (const char* missing : {"renderer_opengl", "renderer_anglev2", "renderer_anglev1"})
        EXPECT_TRUE(tooltip.contains(qtTrId(missing))) << missing;
    EXPECT_FALSE(page.rendererListModel().contains(qtTrId("renderer_anglev1")));
}

TEST(ButtonBarOptionsPage, DisablingTwiceKeepsOneEntryAndMovesStopAtTheEnds)
{
    using Page = marok::config::TButtonBarQMLOptionsPage;
    TClientOptions options;
    Page page;
    page.loadFromClientOptions(options);
    // The page handles buttons by their text, while the store keeps their numbers. buttonText is
    // the bridge between the two, here for button 1.
    const QString battle = Page::buttonText(1);
    page.disableButton(battle);
    // The second call finds the button already disabled and must not list it again.
    page.disableButton(battle);
    EXPECT_EQ(page.disabledButtons(), QStringList{battle});
    EXPECT_FALSE(page.enabledButtons().contains(battle));

    // The spy starts after the disabling, so only the moves that follow are counted.
    QSignalSpy changed(&page, &Page::changed);
    // None of these three moves can do anything: the first button is already at the top, the last
    // one at the bottom, and the third is not among the enabled ones. A signal would report a
    // change that did not happen.
    page.moveEnabledButtonUp(page.enabledButtons().first());
    page.moveEnabledButtonDown(page.enabledButtons().last());
    page.moveEnabledButtonUp(battle);
    EXPECT_EQ(changed.count(), 0);

    // With button 1 disabled the enabled list starts 0, 2, so moving 0 down by one gives 2, 0.
    page.moveEnabledButtonDown(Page::buttonText(0));
    EXPECT_EQ(page.enabledButtons().mid(0, 2), (QStringList{Page::buttonText(2), Page::buttonText(0)}));
    // Enabling puts a button at the end and not back in its old place, which is why the stored
    // list must end with 1.
    page.enableButton(battle);
    page.applyToClientOptions(options);
    EXPECT_EQ(options.getButtonBarOptions().enabledButtons.back(), 1);
    EXPECT_TRUE(options.getButtonBarOptions().disabledButtons.empty());
}

TEST(ButtonBarOptionsPage, AButtonTextThatNamesNoButtonIsLoggedAndChangesNothing)
{
    using Page = marok::config::TButtonBarQMLOptionsPage;
    TClientOptions options;
    Page page;
    page.loadFromClientOptions(options);
    const QStringList before = page.enabledButtons();
    marok::test::TMessageCapture capture;
    // The two calls together log exactly one message of this kind, and neither may touch the list.
    page.disableButton(QStringLiteral("no such button"));
    page.enableButton(QString());
    EXPECT_EQ(page.enabledButtons(), before);
    EXPECT_EQ(warningsContaining(capture, QStringLiteral("Invalid button type")), 1);
    // The way from number to text is stricter than the one from text to button: a number without a
    // button throws instead of logging.
    EXPECT_THROW(Page::buttonText(25), std::invalid_argument);
}

TEST(SoundOptionsPage, SilenceKeepsTheVolumeToReturnTo)
{
    TClientOptions options;
    // 70 is the volume to return to. It must still be there after the master volume has gone to 0.
    options.setIntOption(EClientOption::SoundMasterVolumeOld, 70);
    marok::config::TSoundQMLOptionsPage page;
    page.loadFromClientOptions(options);
    // The write goes through the property system, as QML does it. A volume of 0 also makes the
    // page report sound as disabled.
    page.setProperty("masterVolume", 0u);
    EXPECT_FALSE(page.soundEnabled());
    page.applyToClientOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMasterVolume), 0);
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMasterVolumeOld), 70);

    // A volume other than 0 becomes the new one to return to, so 40 replaces the 70 that silence
    // had kept.
    page.setProperty("masterVolume", 40u);
    page.applyToClientOptions(options);
    EXPECT_EQ(options.getIntOption(EClientOption::SoundMasterVolumeOld), 40);
}

TEST(ControlsOptionsPage, SchemeRowsOutsideTheListsAreLoggedAndChangeNothing)
{
    TClientOptions options;
    marok::config::TControlsQMLOptionsPage page;
    page.loadFromClientOptions(options);
    const uint controlRow = page.controlSchemeIndex();
    const uint lootRow = page.lootSchemeIndex();
    // The capture starts after loading, so the two warnings counted below can only come from the
    // two setters.
    marok::test::TMessageCapture capture;
    // 3 and 99 lie past the end of their lists. The rows shown must stay as they were, with one
    // warning for each refused write.
    page.setControlSchemeIndex(3);
    page.setLootSchemeIndex(99);
    EXPECT_EQ(page.controlSchemeIndex(), controlRow);
    EXPECT_EQ(page.lootSchemeIndex(), lootRow);
    EXPECT_EQ(warningsContaining(capture, QStringLiteral("Ignored")), 2);

    // A valid row still works after a refused one: loot row 2 is stored as Left.
    page.setLootSchemeIndex(2);
    page.applyToClientOptions(options);
    EXPECT_EQ(options.getLootScheme(), marok::config::ELootScheme::Left);
}

TEST(OptionPages, NegatedOptionsAreWrittenNegated)
{
    TClientOptions options;
    // Both pages show the opposite of what is stored: auto chase true reads as autoChaseOff false,
    // and move-all false reads as ctrlToDragStacks true. The writes below flip both, so a negation
    // forgotten in either direction fails.
    options.setBoolOption(EClientOption::AutoChaseEnabled, true);
    options.setBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll, false);
    marok::config::TGameplayQMLOptionsPage gameplay;
    marok::config::TControlsQMLOptionsPage controls;
    gameplay.loadFromClientOptions(options);
    controls.loadFromClientOptions(options);
    EXPECT_FALSE(gameplay.property("autoChaseOff").toBool());
    EXPECT_TRUE(controls.property("ctrlToDragStacks").toBool());
    gameplay.setProperty("autoChaseOff", true);
    controls.setProperty("ctrlToDragStacks", false);
    gameplay.applyToClientOptions(options);
    controls.applyToClientOptions(options);
    EXPECT_FALSE(options.getBoolOption(EClientOption::AutoChaseEnabled));
    EXPECT_TRUE(options.getBoolOption(EClientOption::DragAndDropDefaultActionIsMoveAll));
}

// A case carries a factory instead of a page, because the parameters are copied and a QObject
// cannot be. Each test then makes its own fresh page.
struct PageCase
{
    const char* name;
    std::function<std::unique_ptr<marok::config::TOptionPageQMLWrapperBase>()> make;
};

// The fixture adds nothing of its own; it only ties the parameter type to the suite so that
// GetParam works.
class UntouchedPage : public ::testing::TestWithParam<PageCase>
{
};

// Options that differ from the defaults everywhere a page looks, so that a page writing a
// wrong option or a wrong conversion would change something.
void changeEveryOption(TClientOptions& options)
{
    // Walking the definitions covers options added later without any change here.
    for (const auto& definition : marok::config::clientOptionDefinitions()) {
        switch (definition.type) {
        case marok::config::EClientOptionType::Bool:
            options.setBoolOption(definition.id, !options.getBoolOption(definition.id));
            break;
        case marok::config::EClientOptionType::Int:
            // An option that is 1 becomes 2 and any other becomes 1, so the value differs from the
            // default in each case.
            options.setIntOption(definition.id, options.getIntOption(definition.id) == 1 ? 2 : 1);
            break;
        case marok::config::EClientOptionType::Float:
            options.setFloatOption(definition.id, 0.37f);
            break;
        // Options of other types keep their defaults, so this test tells less about pages that
        // handle those.
        default:
            break;
        }
    }
    // The sound page keeps the volume to return to equal to a master volume that is not 0.
    options.setIntOption(EClientOption::SoundMasterVolumeOld, options.getIntOption(EClientOption::SoundMasterVolume));
}

TEST_P(UntouchedPage, StoresWithoutASignalOfTheStore)
{
    TClientOptions options;
    changeEveryOption(options);
    const auto pPage = GetParam().make();
    pPage->loadFromClientOptions(options);
    // The spies are made only now, after the options were changed and loaded, so they hear nothing
    // but what applying the page causes.
    QSignalSpy changed(&options, &TClientOptions::optionChanged);
    QSignalSpy sections(&options, &TClientOptions::buttonBarOptionsChanged);
    QSignalSpy window(&options, &TClientOptions::clientWindowOptionsChanged);
    pPage->applyToClientOptions(options);
    // Storing an untouched page must not alter a value. A page that rounded, clamped or mixed up
    // an option would show up here as a signal.
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(sections.count(), 0);
    EXPECT_EQ(window.count(), 0);
}

// The page type is fixed at compile time, so the lambda needs no capture. The page must be default
// constructible and derive from the common page base, to which the returned pointer converts.
template <typename TPage>
PageCase pageCase(const char* name)
{
    return {name, [] { return std::make_unique<TPage>(); }};
}

// A new page is covered only once it is added here. Its name becomes part of the test name, so it
// must be unique and consist of letters and digits.
INSTANTIATE_TEST_SUITE_P(OptionPages, UntouchedPage,
                         ::testing::Values(pageCase<marok::config::TActionBarsQMLOptionsPage>("ActionBars"),
                                           pageCase<marok::config::TButtonBarQMLOptionsPage>("ButtonBar"),
                                           pageCase<marok::config::TConsoleQMLOptionsPage>("Console"),
                                           pageCase<marok::config::TInterfaceQMLOptionsPage>("Interface"),
                                           pageCase<marok::config::TGameWindowQMLOptionsPage>("GameWindow"),
                                           pageCase<marok::config::THudQMLOptionsPage>("Hud"),
                                           pageCase<marok::config::TMiscQMLOptionsPage>("Misc"),
                                           pageCase<marok::config::TGameplayQMLOptionsPage>("Gameplay"),
                                           pageCase<marok::config::TGraphicsQMLOptionsPage>("Graphics"),
                                           pageCase<marok::config::TEffectsQMLOptionsPage>("Effects"),
                                           pageCase<marok::config::TControlsQMLOptionsPage>("Controls"),
                                           pageCase<marok::config::TScreenshotsQMLOptionsPage>("Screenshots"),
                                           pageCase<marok::config::TTournamentQMLOptionsPage>("Tournament"),
                                           pageCase<marok::config::TSoundQMLOptionsPage>("Sound"),
                                           pageCase<marok::config::TBattleSoundsQMLOptionsPage>("BattleSounds"),
                                           pageCase<marok::config::TUISoundsQMLOptionsPage>("UISounds")),
                         [](const ::testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

}  // namespace optionpages_test
