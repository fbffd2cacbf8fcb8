/*
 * Turns the state flags and the list of entered regions into one shape, looks that shape up in a
 * table of cursors and shows the result as the application's override cursor. onOptionsChanged
 * builds the table at construction and rebuilds it whenever the options signal a change. The timer
 * and most state changes end in updateCursor, which asks currentShape for the shape, currentCursor
 * for the frame, and then hands a differing cursor to the window system. The two free functions at
 * the top work apart from this state: they map a game action to a shape.
 */
#include "gamewindow/framework/mousecursorcontroller.h"

#include "config/clientoption.h"
#include "config/clientoptions.h"
#include "gameactions/contextmenuactions.h"
#include "shared/clock/clockinstance.h"
#include "shared/clock/clockservice.h"
#include "sprites/compiledart.h"

#include <QDateTime>
#include <QGuiApplication>
#include <QImage>
#include <QPixmap>
#include <QQmlContext>
#include <QQmlEngine>
#include <QSet>
#include <QtDebug>

namespace marok::gamewindow {

const QString MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME = QStringLiteral("marokMouseCursorController");

std::shared_ptr<TMouseCursorController> mouseCursorControllerInstance;

namespace {

// Side in pixels of one square strip frame before the big-cursor option doubles it.
constexpr int FRAME_SIDE = 32;

// The hot spot is given in unscaled image pixels; setCursorImage multiplies it along with the
// image.
struct TStaticCursorImage
{
    int shape;
    const char* path;
    int hotSpotX;
    int hotSpotY;
};

// A horizontal strip of square frames. It carries no hot spot because onOptionsChanged passes 0,
// 0, the top left corner, for these shapes.
struct TAnimatedCursorImage
{
    int shape;
    const char* path;
    int framesPerSecond;
};

// The default shape has to stay in this table: with animation off, the animated shapes copy its
// record.
const TStaticCursorImage STATIC_IMAGES[] = {
    {MOUSE_CURSOR_CROSSHAIR, ":/cursors/cursor-crosshair.png", 9, 9},
    {MOUSE_CURSOR_CROSSHAIR_REJECT, ":/cursors/cursor-crosshair-reject.png", 9, 9},
    {MOUSE_CURSOR_DEFAULT, ":/cursors/cursor-default.png", 0, 0},
    {MOUSE_CURSOR_DEFAULT_REJECT, ":/cursors/cursor-default-reject.png", 0, 0},
    {MOUSE_CURSOR_REJECT, ":/cursors/cursor-reject.png", 0, 0},
    {MOUSE_CURSOR_RESIZE_HORIZONTAL, ":/cursors/cursor-resize-horizontal.png", 9, 4},
    {MOUSE_CURSOR_RESIZE_VERTICAL, ":/cursors/cursor-resize-vertical.png", 4, 9},
    {MOUSE_CURSOR_LENS_HELP, ":/cursors/cursor-lenshelp.png", 6, 6},
    {MOUSE_CURSOR_POINTING_HAND, ":/cursors/cursor-pointinghand.png", 0, 0},
};

const TAnimatedCursorImage ANIMATED_IMAGES[] = {
    {MOUSE_CURSOR_ATTACK, ":/cursors/cursor-attack.png", 10},
    {MOUSE_CURSOR_LOOK, ":/cursors/cursor-look.png", 6},
    {MOUSE_CURSOR_OPEN, ":/cursors/cursor-open.png", 8},
    {MOUSE_CURSOR_TALK, ":/cursors/cursor-talk.png", 6},
    {MOUSE_CURSOR_USE, ":/cursors/cursor-use.png", 8},
    {MOUSE_CURSOR_WALK, ":/cursors/cursor-walk.png", 10},
    {MOUSE_CURSOR_QUICK_LOOT, ":/cursors/cursor-quick-loot.png", 10},
};

// In the order the table is built; -1 copies the default shape's record.
const std::pair<int, int> SYSTEM_CURSORS[] = {
    {MOUSE_CURSOR_CROSSHAIR, Qt::CrossCursor},
    {MOUSE_CURSOR_CROSSHAIR_REJECT, Qt::ForbiddenCursor},
    {MOUSE_CURSOR_DEFAULT, Qt::ArrowCursor},
    {MOUSE_CURSOR_DEFAULT_REJECT, Qt::ForbiddenCursor},
    {MOUSE_CURSOR_REJECT, Qt::ForbiddenCursor},
    {MOUSE_CURSOR_RESIZE_HORIZONTAL, Qt::SizeHorCursor},
    {MOUSE_CURSOR_RESIZE_VERTICAL, Qt::SizeVerCursor},
    {MOUSE_CURSOR_LENS_HELP, Qt::WhatsThisCursor},
    {MOUSE_CURSOR_POINTING_HAND, Qt::PointingHandCursor},
    {MOUSE_CURSOR_ATTACK, -1},
    {MOUSE_CURSOR_LOOK, Qt::WhatsThisCursor},
    {MOUSE_CURSOR_OPEN, Qt::OpenHandCursor},
    {MOUSE_CURSOR_TALK, -1},
    {MOUSE_CURSOR_USE, Qt::OpenHandCursor},
    {MOUSE_CURSOR_WALK, -1},
    {MOUSE_CURSOR_QUICK_LOOT, Qt::OpenHandCursor},
};

// Once per path: the options are rebuilt often, the fault stays the same.
void logUnusableImageOnce(const QString& path)
{
    static QSet<QString> logged;
    if (logged.contains(path))
        return;
    logged.insert(path);
    qWarning().noquote() << "The cursor image" << path << "cannot be used; the system arrow shows instead";
}

}  // namespace

// Several ids share one shape, and an id absent from the switch gets the default shape, so a new
// action type shows a cursor of its own once it is listed here.
int cursorTypeForGameActionType(int TypeId)
{
    switch (TypeId) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 20:
    case 21:
        return MOUSE_CURSOR_USE;
    case 9:
    case 10:
        return MOUSE_CURSOR_LOOK;
    case 12:
        return MOUSE_CURSOR_QUICK_LOOT;
    case 26:
    case 27:
        return MOUSE_CURSOR_OPEN;
    case 33:
    case 34:
        return MOUSE_CURSOR_ATTACK;
    case 39:
    case 77:
    case 78:
    case 79:
        return MOUSE_CURSOR_CROSSHAIR;
    case 41:
    case 166:
        return MOUSE_CURSOR_WALK;
    case 70:
        return MOUSE_CURSOR_TALK;
    default:
        return MOUSE_CURSOR_DEFAULT;
    }
}

int cursorTypeForGameAction(const std::shared_ptr<marok::gameactions::IGameAction>& pGameAction)
{
    if (!pGameAction)
        return MOUSE_CURSOR_DEFAULT;
    if (pGameAction->getType() != marok::gameactions::TGameActionSmartClick::TYPE_ID)
        return cursorTypeForGameActionType(pGameAction->getType());
    const auto* pSmartClick = dynamic_cast<const marok::gameactions::TGameActionSmartClick*>(pGameAction.get());
    // A smart click that stands for itself would never end.
    if (pSmartClick == nullptr || pSmartClick->getAction().get() == pGameAction.get())
        return MOUSE_CURSOR_DEFAULT;
    // Recursion unwraps nested smart clicks one level at a time until another type decides the
    // shape. A smart click around an empty action ends in the null check above and gives the
    // default shape.
    return cursorTypeForGameAction(pSmartClick->getAction());
}

TMouseCursorController::TMouseCursorController(QQmlEngine* pEngine, std::shared_ptr<config::TClientOptions> pOptions,
                                               std::shared_ptr<::shared::IClockService> pClock)
    : QObject(nullptr)
    , m_pOptions(std::move(pOptions))
    , m_pClock(std::move(pClock))
{
    // The cursor images are art compiled into the sprites.
    sprites::initCompiledArtResources();
    // Comes after the art resources are set up, since setCursorImage reads ":/cursors/" paths and
    // falls back to the arrow for an image it cannot load, and before the timer starts, so that
    // the first tick finds a full table.
    onOptionsChanged();
    // QML calls the invokable methods through this property. The context takes no ownership, so
    // the controller's lifetime stays with its C++ owner.
    if (pEngine != nullptr)
        pEngine->rootContext()->setContextProperty(MOUSE_CURSOR_CONTROLLER_PROPERTY_NAME, this);
    if (m_pOptions)
        connect(m_pOptions.get(), &config::TClientOptions::mouseCursorControllerOptionsChanged, this,
                &TMouseCursorController::onOptionsChanged);
    // The fastest strips run at 10 frames a second, or 100 ms a frame, so ticks that come on time
    // every 60 ms skip no frame.
    m_updateTimer.setInterval(UPDATE_INTERVAL_MSEC);
    connect(&m_updateTimer, &QTimer::timeout, this, &TMouseCursorController::updateCursor);
    m_updateTimer.start();
}

// One restore is enough, because updateCursor changes an existing override cursor in place instead
// of stacking another on top.
TMouseCursorController::~TMouseCursorController()
{
    // The process-wide instance may outlive the application.
    if (m_overrideCursorSet && qGuiApp != nullptr && QGuiApplication::overrideCursor() != nullptr)
        QGuiApplication::restoreOverrideCursor();
}

void TMouseCursorController::onOptionsChanged()
{
    // Nothing here calls updateCursor, so a changed option becomes visible at the next tick or
    // state change.
    m_cursorTable.clear();
    // Without an options object each option reads as false, which gives the static images at
    // normal size.
    const auto option = [this](config::EClientOption id) { return m_pOptions && m_pOptions->getBoolOption(id); };
    // System cursors win over the other two cursor options: this branch returns before animation
    // or double size is looked at.
    if (option(config::EClientOption::MouseSystemCursor)) {
        for (const auto& [shape, cursorShape] : SYSTEM_CURSORS) {
            if (cursorShape < 0)
                copyRecord(shape, MOUSE_CURSOR_DEFAULT);
            else
                setSystemCursor(shape, Qt::CursorShape(cursorShape));
        }
        return;
    }
    // The static images go first because the loop after them may copy the default shape's record,
    // which must exist by then.
    for (const TStaticCursorImage& image : STATIC_IMAGES)
        setCursorImage(image.shape, QString::fromLatin1(image.path), image.hotSpotX, image.hotSpotY, 0);
    const bool animated = option(config::EClientOption::MouseAnimatedCursor);
    for (const TAnimatedCursorImage& image : ANIMATED_IMAGES) {
        if (animated)
            setCursorImage(image.shape, QString::fromLatin1(image.path), 0, 0, image.framesPerSecond);
        else
            copyRecord(image.shape, MOUSE_CURSOR_DEFAULT);
    }
}

void TMouseCursorController::setCursorImage(int shape, const QString& path, int hotSpotX, int hotSpotY,
                                            int framesPerSecond)
{
    TMouseCursorRecord& record = m_cursorTable[shape];
    record.framesPerSecond = framesPerSecond;
    record.frames.clear();
    const int scale = m_pOptions && m_pOptions->getBoolOption(config::EClientOption::MouseBigCursor) ? 2 : 1;
    // The image is enlarged before it is cut, so the frame side grows with it: a 320 pixel strip
    // at double size is 640 wide and still gives 640 / 64 = 10 frames.
    const int frameSide = FRAME_SIDE * scale;
    const QImage loaded(path);
    const QImage image = loaded.isNull()
        ? loaded
        : loaded.scaled(loaded.width() * scale, loaded.height() * scale, Qt::IgnoreAspectRatio, Qt::FastTransformation);
    if (framesPerSecond > 0) {
        // Whole frames count; a narrower rest at the right edge is dropped. A null image has width
        // 0 and gives no frame, which leads to the fallback below.
        const int frameCount = image.width() / frameSide;
        for (int index = 0; index < frameCount; ++index)
            record.frames.emplace_back(QPixmap::fromImage(image.copy(index * frameSide, 0, frameSide, frameSide)),
                                       hotSpotX * scale, hotSpotY * scale);
    } else if (!image.isNull()) {
        record.frames.emplace_back(QPixmap::fromImage(image), hotSpotX * scale, hotSpotY * scale);
    }
    // Keeps the rule that a record has at least one frame, on which currentCursor relies for
    // front() and for its modulo. The rate goes to 0 so that the lone arrow counts as static.
    if (record.frames.empty()) {
        logUnusableImageOnce(path);
        record.frames.emplace_back(Qt::ArrowCursor);
        record.framesPerSecond = 0;
    }
}

void TMouseCursorController::setSystemCursor(int shape, Qt::CursorShape cursorShape)
{
    TMouseCursorRecord& record = m_cursorTable[shape];
    record.framesPerSecond = 0;
    record.frames = {QCursor(cursorShape)};
}

void TMouseCursorController::copyRecord(int shape, int fromShape)
{
    m_cursorTable[shape] = cursorRecord(fromShape);
}

const TMouseCursorRecord& TMouseCursorController::cursorRecord(int shape) const
{
    // Made on the first call, not at program start, so that no QCursor is created before the
    // application object. It stands in for a shape the table lacks.
    static const TMouseCursorRecord ARROW{{QCursor(Qt::ArrowCursor)}, 0};
    const auto found = m_cursorTable.constFind(shape);
    return found != m_cursorTable.constEnd() && !found->frames.empty() ? *found : ARROW;
}

// The flags are independent and currentShape ranks them: with both resize flags set the horizontal
// cursor shows, and clearing that one reveals the vertical.
void TMouseCursorController::setResizeHorizontal(bool Enabled)
{
    m_resizeHorizontal = Enabled;
    updateCursor();
}

void TMouseCursorController::setResizeVertical(bool Enabled)
{
    m_resizeVertical = Enabled;
    updateCursor();
}

void TMouseCursorController::setPointingHand(bool Enabled)
{
    m_pointingHand = Enabled;
    updateCursor();
}

void TMouseCursorController::setOpenContainer(bool Enabled)
{
    m_openContainer = Enabled;
    updateCursor();
}

void TMouseCursorController::setDefaultCursor()
{
    lensHelp = false;
    dragOrTargetSelection = false;
    m_resizeHorizontal = false;
    m_resizeVertical = false;
    m_pointingHand = false;
    m_openContainer = false;
    updateCursor();
}

void TMouseCursorController::onEnterRegion(int Region)
{
    // Removing first keeps a region in the list once and makes a repeated entry the innermost:
    // entering 1 with [1, 3] gives [3, 1]. One exit is therefore enough to drop it.
    m_enteredRegions.removeAll(Region);
    m_enteredRegions.append(Region);
    updateCursor();
}

void TMouseCursorController::onExitRegion(int Region)
{
    // Regions may be left in any order. Leaving 1 from [1, 3] keeps 3 innermost, and leaving a
    // region that was not entered changes nothing.
    m_enteredRegions.removeAll(Region);
    updateCursor();
}

void TMouseCursorController::setCursorForRegion(int region, int shape)
{
    m_regionShapes.insert(region, shape);
}

// The order of the checks is the priority of the states. With no flag set and no region entered,
// the lookup uses region 0, so a shape set for that region shows there.
int TMouseCursorController::currentShape() const
{
    const int innermostRegion = m_enteredRegions.isEmpty() ? MOUSE_CURSOR_REGION_NONE : m_enteredRegions.last();
    // Just the innermost region decides on rejection: [3, 4] gives the reject crosshair, while [4,
    // 3] gives the plain one.
    if (dragOrTargetSelection)
        return innermostRegion == MOUSE_CURSOR_REGION_CONTAINER_NO_DROP ? MOUSE_CURSOR_CROSSHAIR_REJECT
                                                                        : MOUSE_CURSOR_CROSSHAIR;
    if (lensHelp)
        return MOUSE_CURSOR_LENS_HELP;
    if (m_resizeHorizontal)
        return MOUSE_CURSOR_RESIZE_HORIZONTAL;
    if (m_resizeVertical)
        return MOUSE_CURSOR_RESIZE_VERTICAL;
    if (m_pointingHand)
        return MOUSE_CURSOR_POINTING_HAND;
    if (m_openContainer)
        return MOUSE_CURSOR_OPEN;
    return m_regionShapes.value(innermostRegion, MOUSE_CURSOR_DEFAULT);
}

QCursor TMouseCursorController::currentCursor() const
{
    const TMouseCursorRecord& record = cursorRecord(currentShape());
    if (record.framesPerSecond <= 0)
        return record.frames.front();
    // The frame follows from the clock alone, so no animation position is stored. Multiplying
    // before dividing keeps the milliseconds: 1234 ms at 10 frames a second is 12340 / 1000 = 12,
    // which is index 2 of a 10-frame strip.
    const qint64 frame = (nowMilliseconds() * record.framesPerSecond) / 1000;
    // C++ lets the remainder take the sign of the dividend, hence the second modulo below: frame
    // -3 of 10 becomes (-3 + 10) % 10 = 7.
    const qint64 count = static_cast<qint64>(record.frames.size());
    // The clock may stand before the epoch in tests; the index stays in range all the same.
    return record.frames[static_cast<std::size_t>(((frame % count) + count) % count)];
}

void TMouseCursorController::updateCursor()
{
    if (m_pointerOverWindowFrame) {
        if (QGuiApplication::overrideCursor() != nullptr)
            QGuiApplication::restoreOverrideCursor();
        m_overrideCursorSet = false;
        return;
    }
    const QCursor cursor = currentCursor();
    const QCursor* pShown = QGuiApplication::overrideCursor();
    // The tick runs all the time: handing the window system the cursor it already shows would
    // cost it a request on every tick while nothing changes.
    if (m_overrideCursorSet && pShown != nullptr && *pShown == cursor)
        return;
    // Qt keeps override cursors on a stack. Changing the top entry keeps it from growing with each
    // animation frame; a new entry is pushed just when the stack is empty, also after other code
    // has popped ours.
    if (pShown != nullptr)
        QGuiApplication::changeOverrideCursor(cursor);
    else
        QGuiApplication::setOverrideCursor(cursor);
    m_overrideCursorSet = true;
    ++m_appliedCursorCount;
}

qint64 TMouseCursorController::nowMilliseconds() const
{
    if (m_pClock)
        return m_pClock->currentTimestampMilliseconds();
    // Looked up at each call, so a client clock that is set after construction is picked up.
    if (const auto pClock = ::shared::clockServiceInstance)
        return pClock->currentTimestampMilliseconds();
    return QDateTime::currentMSecsSinceEpoch();
}

}  // namespace marok::gamewindow
