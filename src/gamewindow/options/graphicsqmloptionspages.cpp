/*
 * Two option pages hold their values as plain members between a load from TClientOptions and an
 * apply back to it. Writes from the view change these members alone and emit changed; the options
 * themselves stay as they were until applyToClientOptions runs. List choices travel as a row
 * number into a list of texts, and light levels as whole numbers worked out from the stored
 * floats. While the software renderer is active, vsync and light effects read as off, but the
 * members keep the stored choice and apply writes that choice.
 */
#include "gamewindow/options/graphicsqmloptionspages.h"

#include "config/clientoptions.h"
#include "config/rendererchoice.h"
#include "gamewindow/options/optiontextlist.h"

#include <QtMath>

#include <climits>

namespace marok::config {

namespace {

// The order here is the order of the rows in the list, and setAntialiasingModeIndex maps a row
// back to a mode through the same list.
const QList<int> ANTIALIASING_MODES{ANTIALIASING_MODE_NONE, ANTIALIASING_MODE_ANTIALIASING, ANTIALIASING_MODE_RETRO};

// Looks at the renderer in use, not at m_renderer, so picking another one on the page does not by
// itself lift the limits.
bool softwareRendererActive()
{
    return activeRenderer() == EQtRenderer::Software;
}

// The sliders show whole numbers; rounding keeps a written 29 (stored 0.29, just below) at 29.
uint roundedLightLevel(double value)
{
    // Values of zero or less are caught before the cast, because a negative int turned into uint
    // wraps: -3 would become 4294967293.
    return value <= 0.0 ? 0u : static_cast<uint>(qRound(value));
}

}  // namespace

// Fills the members directly and not through the setters: setVSync would drop the value under the
// software renderer, and each setter would emit on its own.
void TGraphicsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    m_borderlessWindow = options.getClientWindowOptions().isBorderless;
    m_antialiasingMode = options.getAntialiasingMode();
    m_scaleOnlyByEvenMultiples = options.getBoolOption(EClientOption::GameWindowScaleOnlyByEvenMultiples);
    m_fpsLimit = optionAsUInt(options.getIntOption(EClientOption::FrameRateLimit));
    m_vSync = options.getBoolOption(EClientOption::VSyncEnabled);
    // The option says that a limit is on, the page says that there is none, so the value is
    // negated here and again on apply.
    m_noFpsLimitEnabled = !options.getBoolOption(EClientOption::FrameRateLimitEnabled);
    m_renderer = options.getRenderer();
    Q_EMIT changed();
}

// Writes m_vSync and not vSync(), so an apply under the software renderer does not store vsync as
// off.
void TGraphicsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    // The window options are read, changed in one field and written back, so their other fields
    // keep their values.
    TClientWindowOptions window = options.getClientWindowOptions();
    window.isBorderless = m_borderlessWindow;
    options.setClientWindowOptions(window);
    options.setBoolOption(EClientOption::GameWindowScaleOnlyByEvenMultiples, m_scaleOnlyByEvenMultiples);
    options.setAntialiasingMode(m_antialiasingMode);
    options.setBoolOption(EClientOption::VSyncEnabled, m_vSync);
    options.setBoolOption(EClientOption::FrameRateLimitEnabled, !m_noFpsLimitEnabled);
    // The option is an int. A limit above INT_MAX, such as 3000000000, is stored as 2147483647 and
    // does not turn negative.
    options.setIntOption(EClientOption::FrameRateLimit, static_cast<int>(qMin<uint>(m_fpsLimit, INT_MAX)));
    options.setRenderer(m_renderer);
}

// The row is found by the text of the mode, not by its number, so the texts of the modes have to
// differ.
uint TGraphicsQMLOptionsPage::antialiasingModeIndex() const
{
    return static_cast<uint>(textListIndexOf(antialiasingModeListModel(), antialiasingModeText(m_antialiasingMode)));
}

void TGraphicsQMLOptionsPage::setAntialiasingModeIndex(uint index)
{
    const int mode = textListValueAt<int>(antialiasingModeListModel(), index, ANTIALIASING_MODES, &antialiasingModeText,
                                          ANTIALIASING_MODE_NONE);
    // A view that writes back the row it was just given stops here and sets off no further changed
    // signal.
    if (mode == m_antialiasingMode)
        return;
    m_antialiasingMode = mode;
    Q_EMIT changed();
}

QStringList TGraphicsQMLOptionsPage::antialiasingModeListModel()
{
    QStringList texts;
    for (int mode : ANTIALIASING_MODES)
        texts << antialiasingModeText(mode);
    return texts;
}

// Masks the stored choice without clearing it: with m_vSync true the page shows off under the
// software renderer and on under another one.
bool TGraphicsQMLOptionsPage::vSync() const
{
    return m_vSync && !softwareRendererActive();
}

void TGraphicsQMLOptionsPage::setVSync(bool enabled)
{
    // The view shows off here whatever is stored, so a write would overwrite a choice the user
    // cannot see.
    if (softwareRendererActive() || enabled == m_vSync)
        return;
    m_vSync = enabled;
    Q_EMIT changed();
}

uint TGraphicsQMLOptionsPage::rendererIndex() const
{
    return static_cast<uint>(textListIndexOf(rendererListModel(), rendererTypeText(m_renderer)));
}

void TGraphicsQMLOptionsPage::setRendererIndex(uint index)
{
    // The row counts within offeredRenderers(), the same list rendererListModel() takes its texts
    // from. Going through setRenderer keeps the test for a real change in one place.
    setRenderer(textListValueAt<EQtRenderer>(rendererListModel(), index, offeredRenderers(), &rendererTypeText,
                                             EQtRenderer::Auto));
}

void TGraphicsQMLOptionsPage::setRenderer(EQtRenderer renderer)
{
    if (renderer == m_renderer)
        return;
    m_renderer = renderer;
    Q_EMIT changed();
}

QStringList TGraphicsQMLOptionsPage::rendererListModel()
{
    QStringList texts;
    for (EQtRenderer renderer : offeredRenderers())
        texts << rendererTypeText(renderer);
    return texts;
}

// Joins up to three parts with blank lines: the renderer in use if it differs from the chosen one,
// the help text, and the renderers that are not supported.
QString TGraphicsQMLOptionsPage::tooltipTextDisabledRenderers() const
{
    QString unavailable;
    if (!isRendererSupported(EQtRenderer::OpenGL))
        unavailable += QLatin1Char('\n') + qtTrId("renderer_opengl");
    // The two names go in as a pair, and only if neither version is supported; one working version
    // keeps both out of the list.
    if (!isRendererSupported(EQtRenderer::AngleV2) && !isRendererSupported(EQtRenderer::AngleV1))
        unavailable += QLatin1Char('\n') + qtTrId("renderer_anglev2") + QLatin1Char('\n') + qtTrId("renderer_anglev1");

    QString text;
    if (m_renderer != activeRenderer())
        text = qtTrId("optionsmenu_engine_tooltip_auto").arg(rendererTypeText(activeRenderer()));
    if (!text.isEmpty())
        text += QStringLiteral("\n\n");
    text += qtTrId("optionsmenu_engine_tooltip_help");
    // Each name in the list starts with a line break, so the one added after the heading leaves an
    // empty line between the heading and the names.
    if (!unavailable.isEmpty())
        text += QStringLiteral("\n\n") + qtTrId("optionsmenu_engine_tooltip_disabled") + QLatin1Char('\n')
            + unavailable;
    return text;
}

bool TGraphicsQMLOptionsPage::rendererLimitationsActive()
{
    return softwareRendererActive();
}

void TEffectsQMLOptionsPage::loadFromClientOptions(const TClientOptions& options)
{
    m_lightEffects = options.getBoolOption(EClientOption::LightEffectsEnabled);
    m_ambientLightLevel = options.getFloatOption(EClientOption::LightAmbientLevel);
    m_levelSeparatorLevel = options.getFloatOption(EClientOption::LightLevelSeparatorLevel);
    m_lightAttenuationCloudsIndoor = options.getFloatOption(EClientOption::LightAttenuationCloudsIndoor);
    Q_EMIT changed();
}

// Writes the floats as they are held, so a level the user did not move goes back without being
// rounded to a slider step.
void TEffectsQMLOptionsPage::applyToClientOptions(TClientOptions& options) const
{
    options.setBoolOption(EClientOption::LightEffectsEnabled, m_lightEffects);
    options.setFloatOption(EClientOption::LightAmbientLevel, m_ambientLightLevel);
    options.setFloatOption(EClientOption::LightLevelSeparatorLevel, m_levelSeparatorLevel);
    options.setFloatOption(EClientOption::LightAttenuationCloudsIndoor, m_lightAttenuationCloudsIndoor);
}

bool TEffectsQMLOptionsPage::lightEffects() const
{
    return m_lightEffects && !softwareRendererActive();
}

void TEffectsQMLOptionsPage::setLightEffects(bool enabled)
{
    // As with vsync, a write under the software renderer is dropped and the stored choice
    // survives.
    if (softwareRendererActive() || enabled == m_lightEffects)
        return;
    m_lightEffects = enabled;
    Q_EMIT changed();
}

uint TEffectsQMLOptionsPage::ambientLightLevel() const
{
    return roundedLightLevel(static_cast<double>(m_ambientLightLevel) * 100.0);
}

void TEffectsQMLOptionsPage::setAmbientLightLevel(uint level)
{
    // The comparison is made in slider units: a stored 0.294 shows as 29, and writing 29 back
    // leaves 0.294 untouched.
    if (level != ambientLightLevel())
        storeLevel(m_ambientLightLevel, static_cast<float>(level * 0.01));
}

uint TEffectsQMLOptionsPage::levelSeparatorLevel() const
{
    return roundedLightLevel(static_cast<double>(m_levelSeparatorLevel) * 100.0);
}

void TEffectsQMLOptionsPage::setLevelSeparatorLevel(uint level)
{
    if (level != levelSeparatorLevel())
        storeLevel(m_levelSeparatorLevel, static_cast<float>(level * 0.01));
}

uint TEffectsQMLOptionsPage::lightAttenuationCloudsIndoor() const
{
    // The scale runs backwards in steps of 0.005: a stored 1.0 shows as 0, 0.75 as 50 and 0.5 as
    // 100. A stored value above 1.0 gives a negative number, which is shown as 0.
    return roundedLightLevel((1.0 - static_cast<double>(m_lightAttenuationCloudsIndoor)) / 0.005);
}

void TEffectsQMLOptionsPage::setLightAttenuationCloudsIndoor(uint attenuation)
{
    // The inverse of the getter: 60 is stored as 1.0 - 0.3, which is 0.7.
    if (attenuation != lightAttenuationCloudsIndoor())
        storeLevel(m_lightAttenuationCloudsIndoor, static_cast<float>(1.0 - attenuation * 0.005));
}

bool TEffectsQMLOptionsPage::rendererLimitationsActive()
{
    return softwareRendererActive();
}

// Emits without comparing, because the level setters have already found a difference in slider
// units.
void TEffectsQMLOptionsPage::storeLevel(float& member, float value)
{
    member = value;
    Q_EMIT changed();
}

}  // namespace marok::config
