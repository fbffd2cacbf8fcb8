/*
 * Two pages offer their fields to the view as properties, each page working on its own values. A
 * property declared with MEMBER is read and written straight on the field, while one with READ and
 * WRITE passes through methods that mask, convert or compare. The fields hold mere defaults until
 * loadFromClientOptions has run, and applyToClientOptions copies them out again. The properties
 * that can change share one signal per page, so a single change makes the view read the others
 * again too.
 */
#pragma once

#include "config/qtrenderer.h"
#include "gamewindow/framework/optionpageqmlwrapperbase.h"

#include <QString>
#include <QStringList>

namespace marok::config {

// The window, the renderer, antialiasing and the frame rate. Renderer and vsync changes apply
// at the next start; the options dialog says so.
class TGraphicsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool borderlessWindow MEMBER m_borderlessWindow NOTIFY changed)
    Q_PROPERTY(uint antialiasingModeIndex READ antialiasingModeIndex WRITE setAntialiasingModeIndex NOTIFY changed)
    Q_PROPERTY(QStringList antialiasingModeListModel READ antialiasingModeListModel NOTIFY changed)
    Q_PROPERTY(bool scaleOnlyByEvenMultiples MEMBER m_scaleOnlyByEvenMultiples NOTIFY changed)
    Q_PROPERTY(uint fpsLimit MEMBER m_fpsLimit NOTIFY changed)
    Q_PROPERTY(bool vSync READ vSync WRITE setVSync NOTIFY changed)
    Q_PROPERTY(bool noFpsLimitEnabled MEMBER m_noFpsLimitEnabled NOTIFY changed)
    Q_PROPERTY(uint rendererIndex READ rendererIndex WRITE setRendererIndex NOTIFY changed)
    Q_PROPERTY(QStringList rendererListModel READ rendererListModel NOTIFY changed)
    Q_PROPERTY(QString tooltipTextDisabledRenderers READ tooltipTextDisabledRenderers NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)
    Q_PROPERTY(bool canChangeFpsLimitCheckbox READ canChangeFpsLimitCheckbox CONSTANT)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

    uint antialiasingModeIndex() const;
    // Takes a row of antialiasingModeListModel(), not a mode number.
    void setAntialiasingModeIndex(uint index);
    static QStringList antialiasingModeListModel();
    // Off while the software renderer draws: it has no vsync.
    bool vSync() const;
    void setVSync(bool enabled);
    // The choice as it will be stored, without the mask that vSync() puts over it under the
    // software renderer.
    bool vSyncMember() const { return m_vSync; }
    uint rendererIndex() const;
    void setRendererIndex(uint index);
    static QStringList rendererListModel();
    QString tooltipTextDisabledRenderers() const;
    static bool rendererLimitationsActive();
    // The property is declared CONSTANT, so a binding does not read it again; a result that varies
    // would need a notify signal.
    static bool canChangeFpsLimitCheckbox() { return true; }

    // The chosen renderer, which can be Auto and can differ from the one that is drawing.
    EQtRenderer renderer() const { return m_renderer; }
    // The basic page's renderer reset.
    void setRenderer(EQtRenderer renderer);

Q_SIGNALS:
    // For the MEMBER properties the setter made by Qt's moc emits this itself when the value
    // differs.
    void changed();

private:
    bool m_borderlessWindow = false;
    // Holds one of the ANTIALIASING_MODE values, not a row of the list.
    int m_antialiasingMode = 0;
    bool m_scaleOnlyByEvenMultiples = false;
    // Kept and stored even while m_noFpsLimitEnabled is on, so the number is still there when the
    // limit returns.
    uint m_fpsLimit = 0;
    bool m_vSync = false;
    // The opposite of the stored FrameRateLimitEnabled option.
    bool m_noFpsLimitEnabled = false;
    EQtRenderer m_renderer = EQtRenderer::Auto;
};

// Light: on or off, and the three levels as whole numbers for the sliders.
class TEffectsQMLOptionsPage : public TOptionPageQMLWrapperBase
{
    Q_OBJECT
    Q_PROPERTY(bool lightEffects READ lightEffects WRITE setLightEffects NOTIFY changed)
    Q_PROPERTY(uint ambientLightLevel READ ambientLightLevel WRITE setAmbientLightLevel NOTIFY changed)
    Q_PROPERTY(uint levelSeparatorLevel READ levelSeparatorLevel WRITE setLevelSeparatorLevel NOTIFY changed)
    Q_PROPERTY(uint lightAttenuationCloudsIndoor READ lightAttenuationCloudsIndoor WRITE setLightAttenuationCloudsIndoor
                   NOTIFY changed)
    Q_PROPERTY(bool rendererLimitationsActive READ rendererLimitationsActive NOTIFY changed)

public:
    using TOptionPageQMLWrapperBase::TOptionPageQMLWrapperBase;

    void loadFromClientOptions(const TClientOptions& options) override;
    void applyToClientOptions(TClientOptions& options) const override;

    // Off while the software renderer draws: it draws no light.
    bool lightEffects() const;
    void setLightEffects(bool enabled);
    uint ambientLightLevel() const;
    void setAmbientLightLevel(uint level);
    uint levelSeparatorLevel() const;
    void setLevelSeparatorLevel(uint level);
    // Counts steps of 0.005 below 1.0, so a larger number stands for a smaller stored factor.
    uint lightAttenuationCloudsIndoor() const;
    void setLightAttenuationCloudsIndoor(uint attenuation);
    static bool rendererLimitationsActive();

Q_SIGNALS:
    void changed();

private:
    // The reference lets one method serve the three level fields; pass a field of this object,
    // since changed is emitted for it.
    void storeLevel(float& member, float value);

    // The stored choice; lightEffects() masks it under the software renderer.
    bool m_lightEffects = false;
    // A fraction, not the slider's number: 0.29 here is 29 on the slider.
    float m_ambientLightLevel = 0.0f;
    float m_levelSeparatorLevel = 0.0f;
    // Before a load the 0.0 here reads as 200 on the slider, since (1.0 - 0.0) / 0.005 is 200.
    float m_lightAttenuationCloudsIndoor = 0.0f;
};

}  // namespace marok::config
