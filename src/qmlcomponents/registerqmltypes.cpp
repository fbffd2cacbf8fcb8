/*
 * Makes the C++ component classes known to QML under one module name and version, and links in the
 * module's embedded resource. Both public functions do their work in the initialiser of a local
 * static, so it runs once however often they are called. Creatable and uncreatable types go
 * through the header's helpers. Singletons are registered with a provider function, which the
 * engine calls only when QML first uses the name, so no service object is built during
 * registration.
 */
#include "qmlcomponents/registerqmltypes.h"

#include "appearances/outfitcolorqmltype.h"
#include "config/rendererchoice.h"
#include "qmlcomponents/helperproxymodel.h"
#include "qmlcomponents/images/dynamicallyloadedimagequickitem.h"
#include "qmlcomponents/marokenumsqmltype.h"
#include "qmlcomponents/previews/appearanceinstancerenderer.h"
#include "qmlcomponents/previews/singleobjectappearanceinstancerenderer.h"
#include "qmlcomponents/scenegraph/renderdriver.h"
#include "qmlcomponents/services/clipboardhelperqmlservice.h"
#include "qmlcomponents/services/marokobjectcreatorqmlservice.h"
#include "qmlcomponents/services/texthelperqmlservice.h"
#include "qmlcomponents/soundhelperservice.h"
#include "qmlcomponents/targetselectionquickitem.h"
#include "qmlcomponents/tooltips/tooltipareaquickitem.h"
#include "qmlcomponents/tooltips/tooltipquickitem.h"
#include "qmlcomponents/tutorialmarkerquickitem.h"
#include "qmlcomponents/valuetypes/objectappearanceinstanceinfoqmltype.h"
#include "qmlcomponents/valuetypes/outfitappearanceinstanceqmltype.h"
#include "qmlcomponents/valuetypes/outfitpresetqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcameraqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcameraviewportqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcoordinateqmltype.h"
#include "qmlcomponents/valuetypes/worldmapcuboidqmltype.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QQmlPropertyMap>

// Q_INIT_RESOURCE must be used outside of any namespace.
static void initQmlComponentsResource()
{
    // The macro declares a function named after the resource and calls it. Inside a namespace that
    // declaration would name a different function, and the link would fail. The argument has to
    // match the name the resource was compiled under.
    Q_INIT_RESOURCE(qmlcomponents);
}

namespace marok::qmlcomponents {

void initQmlComponentsResources()
{
    // C++ runs this initialiser once, even with several threads calling. The value itself means
    // nothing, hence the Q_UNUSED below.
    static const bool initialized = [] {
        initQmlComponentsResource();
        return true;
    }();
    Q_UNUSED(initialized)
}

namespace {

// For services that need no set-up: T must have a default constructor and derive from QObject. The
// new object has no parent, as the engine that asked for it takes ownership.
template <typename T>
QObject* provideNewService(QQmlEngine*, QJSEngine*)
{
    return new T();
}

// The client's own instance: the engine must never delete it.
QObject* provideSoundHelper(QQmlEngine*, QJSEngine*)
{
    TSoundHelperService* pService = TSoundHelperService::instance().get();
    QQmlEngine::setObjectOwnership(pService, QQmlEngine::CppOwnership);
    return pService;
}

// The renderer is read when an engine first asks for the constants, and QML keeps seeing that
// value even if the choice changes later.
QObject* provideGlobalConstants(QQmlEngine*, QJSEngine*)
{
    auto* pConstants = new QQmlPropertyMap();
    pConstants->insert(QStringLiteral("isSoftwareRenderer"), config::activeRenderer() == config::EQtRenderer::Software);
    return pConstants;
}

QObject* provideClipboardHelper(QQmlEngine*, QJSEngine*)
{
    auto* pService = new TClipboardHelperQmlService();
    // The service is the receiver, so Qt drops the connection when the service is destroyed.
    // Clipboard changes from before QML first used the service are not reported to it.
    if (QClipboard* pClipboard = QGuiApplication::clipboard())
        QObject::connect(pClipboard, &QClipboard::dataChanged, pService, &TClipboardHelperQmlService::onDataChanged);
    return pService;
}

// T is the type QML sees, while the provider returns a plain QObject pointer. The compiler does
// not compare the two, so each row must pair T with a provider that makes a T.
template <typename T>
void registerSingleton(const char* qmlName, QObject* (*provider)(QQmlEngine*, QJSEngine*))
{
    qmlRegisterSingletonType<T>(QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION, qmlName, provider);
}

}  // namespace

void registerQmlTypes()
{
    // The rows share one run, so a type added here must not depend on a second call.
    static const bool registered = [] {
        qmlRegisterModule(QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION);
        registerCreatableQmlType<TRenderDriver>("RenderDriver");
        registerCreatableQmlType<TTargetSelectionQuickItem>("MarokTargetSelection");
        registerCreatableQmlType<TTutorialMarkerQuickItem>("MarokTutorialMarker");
        registerCreatableQmlType<TTooltipAreaQuickItem>("TooltipArea");
        registerCreatableQmlType<TTooltipQuickItem>("Tooltip");
        registerCreatableQmlType<TDynamicallyLoadedImageQuickItem>("DynamicallyLoadedImage");
        // The engine makes the one helper and owns it.
        qmlRegisterSingletonType<TAbstractItemModelHelper>(
            QML_MODULE_URI, QML_MODULE_MAJOR_VERSION, QML_MODULE_MINOR_VERSION, "AbstractItemModelHelper",
            [](QQmlEngine*, QJSEngine*) -> QObject* { return new TAbstractItemModelHelper(); });
        registerCreatableQmlType<TAppearanceInstanceRenderer>("AppearanceInstanceRenderer");
        // The row's name is the module's published one, spelling included.
        registerCreatableQmlType<TSingleObjectAppearanceInstanceRenderer>("SingleObjecAppearanceInstanceRenderer");
        // The base of ObjectAppearanceInstance: QML can name it as a property type and receive
        // instances, but has to create one of the concrete kinds.
        registerUncreatableQmlType<TAppearanceInstanceInfoQmlType>("AppearanceInstance",
                                                                   "can not instantiate AppearanceInstance in qml");
        registerCreatableQmlType<TObjectAppearanceInstanceInfoQmlType>("ObjectAppearanceInstance");
        registerCreatableQmlType<TOutfitAppearanceInstanceQmlType>("OutfitAppearanceInstance");
        registerCreatableQmlType<TWorldMapCoordinateQmlType>("WorldMapCoordinate");
        registerCreatableQmlType<TWorldMapSubfieldCoordinateQmlType>("WorldMapSubfieldCoordinate");
        registerUncreatableQmlType<TWorldMapCameraQmlType>("WorldMapCamera",
                                                           "can not instantiate WorldMapCamera in qml");
        registerUncreatableQmlType<TMarokEnumsQmlType>("MarokEnums", "can not instantiate MarokEnums in qml");
        registerCreatableQmlType<TWorldMapCameraViewportQmlType>("WorldMapCameraViewport");
        registerCreatableQmlType<TOutfitColorQmlType>("OutfitColor");
        registerCreatableQmlType<TOutfitPresetQmlType>("OutfitPreset");
        // Only handed out by the camera viewport's volume, never named in QML.
        qRegisterMetaType<TWorldMapCuboidQmlType*>();

        registerSingleton<TTextHelperQmlService>("TextHelper", provideNewService<TTextHelperQmlService>);
        registerSingleton<TSoundHelperService>("SoundHelper", provideSoundHelper);
        registerSingleton<TMarokObjectCreatorQmlService>("MarokObjects",
                                                         provideNewService<TMarokObjectCreatorQmlService>);
        // Registered as a plain QObject: QML reads the constants by name from the property map's
        // dynamic properties.
        registerSingleton<QObject>("GlobalConstants", provideGlobalConstants);
        registerSingleton<TClipboardHelperQmlService>("ClipboardHelper", provideClipboardHelper);
        return true;
    }();
    Q_UNUSED(registered)
}

}  // namespace marok::qmlcomponents
