// AppController: the interactive rectangles of the heads-up window, the click-through decision, the cursor poll
// and the toolbar move between displays.
#include "appcontroller.h"

#include "displaymanager.h"
#include "overlaymanager.h"
#include "platform/pointerbackend.h"
#include "platform/windowstylebackend.h"
#include "settingsmanager.h"

#include <QGuiApplication>
#include <QRegion>
#include <QScreen>
#include <QTimer>

#include <algorithm>

namespace {

const QString HudWindowId = QStringLiteral("hud");

// Where the toolbar sits by default until the heads-up window reports it: 560 x 90 at the top centre, with margins.
constexpr qreal DefaultToolbarWidth = 560;
constexpr qreal DefaultToolbarHeight = 90;
constexpr qreal DefaultZoneSideMargin = 24;
constexpr qreal DefaultZoneExtraHeight = 56;

}

bool AppController::setRect(QRectF &stored, const QRectF &rect)
{
    if (stored == rect)
        return false;
    stored = rect;
    return true;
}

void AppController::setToolbarRect(const QRectF &rect)
{
    if (!setRect(m_toolbarRect, rect))
        return;
    if (!rect.isEmpty())
        m_toolbarReported = true;
    emit toolbarRectChanged();
    updateClickThrough();
}

void AppController::setHelpButtonRect(const QRectF &rect)
{
    if (!setRect(m_helpButtonRect, rect))
        return;
    emit helpButtonRectChanged();
    updateClickThrough();
}

void AppController::setShortcutCardRect(const QRectF &rect)
{
    if (!setRect(m_shortcutCardRect, rect))
        return;
    emit shortcutCardRectChanged();
    updateClickThrough();
}

void AppController::setStatusBarRect(const QRectF &rect)
{
    if (!setRect(m_statusBarRect, rect))
        return;
    emit statusBarRectChanged();
    updateClickThrough();
}

void AppController::setControlsRevealRect(const QRectF &rect)
{
    if (!setRect(m_controlsRevealRect, rect))
        return;
    // The heads-up window publishes its reveal strip from its first turn on, also while its controls start hidden:
    // from then on it reports the toolbar itself, and an empty toolbarRect means a hidden toolbar.
    if (!rect.isEmpty())
        m_toolbarReported = true;
    emit controlsRevealRectChanged();
    updateClickThrough();
}

void AppController::setToastRect(const QRectF &rect)
{
    if (!setRect(m_toastRect, rect))
        return;
    emit toastRectChanged();
    updateClickThrough();
}

void AppController::setModalRect(const QRectF &rect)
{
    if (!setRect(m_modalRect, rect))
        return;
    emit modalRectChanged();
    updateClickThrough();
}

void AppController::setModalActive(bool active)
{
    if (active == m_modalActive)
        return;
    m_modalActive = active;
    updateClickThrough();
}

void AppController::refreshClickThroughState()
{
    updateClickThrough();
}

QPointF AppController::cursorPos() const
{
    // While the poll sleeps nothing has moved since its last look: no need to ask the server again.
    if (m_pollSleeping)
        return m_mousePosition;
    return m_pointer ? m_pointer->position() : QPointF();
}

QString AppController::displayIdAt(const QPointF &point) const
{
    return DisplayManager::displayIdFor(QGuiApplication::screenAt(point.toPoint()));
}

void AppController::updateClickThrough()
{
    if (!m_overlay)
        return;

    const QPointF cursor = cursorPos();
    if (cursor != m_mousePosition) {
        m_mousePosition = cursor;
        setSpotlightHiddenForTyping(false);
        emit mousePositionChanged();
    }
    decideClickThrough(cursor);
}

// The poll hands in the position it has just read, so a tick asks the X server once.
void AppController::decideClickThrough(const QPointF &cursor)
{
    if (!m_overlay)
        return;

    const bool drawing = m_overlayEnabled && m_currentTool != QLatin1String("spotlight")
        && m_currentTool != QLatin1String("cursor") && !m_toolbarDragging && !m_toolbarMoving;
    m_overlay->setClickThrough(!drawing);

    // States that need the whole heads-up window: its cards and panels lay a click catcher over all of it.
    const bool hudWhole = (m_settings && !m_settings->firstRunDone()) || m_regionSelecting || m_settingsVisible
        || m_modalActive || m_toolbarDragging || m_toolbarMoving;
    const QList<QRectF> controls = hudControlRects();
    bool overControls = isOverToolbar(cursor);
    for (const QRectF &rect : controls)
        overControls = overControls || rect.contains(cursor);

    // Elsewhere the window takes the mouse exactly over what it shows that takes input. Where the platform routes
    // clicks by that region, a click beside the controls reaches the window below whenever it comes; elsewhere
    // the window takes the mouse as a whole while the pointer is over its controls, as this poll last saw it.
    const bool byRegion = m_overlay->shapesInput();
    if (byRegion) {
        QRegion region;
        for (const QRectF &rect : controls)
            region += rect.toAlignedRect();
        m_overlay->setWindowInputRegion(HudWindowId, region);
    }
    m_hudTakesPointer = hudWhole || overControls;

    // No restacking here: the heads-up window is transient for the control window, which keeps it above the other
    // overlay windows under a window manager (a raise per poll did not, and cost round trips to the X server).
    m_overlay->setWindowClickThrough(HudWindowId, !(hudWhole || (!byRegion && (overControls || m_hudPressHeld))));
    // A press held on the controls keeps the keyboard with them until it is let go, wherever the pointer goes
    // meanwhile: a drag on the size track or the handle that strays off the pill must not be cut off.
    m_overlay->setWindowHoldsPointer(HudWindowId, overControls || m_hudPressHeld);

    const bool inStrip = m_controlsRevealRect.contains(cursor);
    if (inStrip != m_cursorInRevealStrip) {
        m_cursorInRevealStrip = inStrip;
        emit cursorInRevealStripChanged();
    }
}

// What the heads-up window shows that takes input, apart from the states that take all of it.
QList<QRectF> AppController::hudControlRects() const
{
    QList<QRectF> rects;
    const auto add = [&rects](const QRectF &rect) {
        if (rect.width() > 0 && rect.height() > 0)
            rects.append(rect);
    };
    if (m_toolbarVisible)
        add(m_toolbarRect);
    add(m_toastRect);
    add(m_statusBarRect);
    add(m_helpButtonRect);
    add(m_shortcutCardRect);
    add(m_modalRect);
    add(defaultToolbarZone(nullptr));
    return rects;
}

bool AppController::isOverToolbar(const QPointF &point) const
{
    const bool toolbarReportedNow = m_toolbarRect.width() > 0 && m_toolbarRect.height() > 0;
    if (m_toolbarVisible && toolbarReportedNow) {
        const QRectF grown = m_toolbarRect.adjusted(-ToolbarMarginPx, -ToolbarMarginPx, ToolbarMarginPx,
                                                    ToolbarMarginPx);
        if (grown.contains(point))
            return true;
    }
    if (!m_toastRect.isEmpty() && m_toastRect.contains(point))
        return true;
    return defaultToolbarZone(&point).contains(point);
}

// Where the toolbar sits by default, at the top centre of the control display's work area, until the heads-up
// window reports it; empty once it has (an empty rectangle then means the toolbar is hidden, and hidden controls
// must not swallow clicks), or when a point is given and lies on another display.
QRectF AppController::defaultToolbarZone(const QPointF *point) const
{
    if (!m_displays || !m_toolbarVisible || !m_toolbarRect.isEmpty() || m_toolbarReported)
        return QRectF();
    if (point) {
        QScreen *screen = QGuiApplication::screenAt(point->toPoint());
        if (!screen || DisplayManager::displayIdFor(screen) != m_displays->controlDisplayId())
            return QRectF();
    }
    const QRectF area = m_controlWorkArea;
    if (area.isEmpty())
        return QRectF();
    const qreal w = m_toolbarRect.width() > 0 ? m_toolbarRect.width() : DefaultToolbarWidth;
    const qreal h = m_toolbarRect.height() > 0 ? m_toolbarRect.height() : DefaultToolbarHeight;
    return QRectF(area.left() + (area.width() - w) / 2 - DefaultZoneSideMargin, area.top(),
                  w + 2 * DefaultZoneSideMargin, h + DefaultZoneExtraHeight);
}

QRect AppController::workAreaOf(const QScreen *screen) const
{
    if (!screen)
        return QRect();
    if (m_overlay && m_overlay->backend())
        return m_overlay->backend()->workArea(screen);
    return screen->availableGeometry();
}

void AppController::updateControlWorkArea()
{
    const QRectF area(workAreaOf(controlScreen()));
    if (area == m_controlWorkArea)
        return;
    m_controlWorkArea = area;
    emit controlWorkAreaChanged();
    updateClickThrough();
}

void AppController::watchScreen(QScreen *screen)
{
    if (!screen)
        return;
    connect(screen, &QScreen::availableGeometryChanged, this, &AppController::updateControlWorkArea);
    connect(screen, &QScreen::geometryChanged, this, &AppController::updateControlWorkArea);
}

void AppController::pollCursor()
{
    // The buttons come with the same question: the spotlight reports clicks, and a press on the controls holds them.
    const bool spotlight = m_currentTool == QLatin1String("spotlight");
    QPointF cursor;
    int buttons = 0;
    if (m_pointer)
        m_pointer->read(&cursor, &buttons);
    // Clicks that began and ended since the last tick, which the button state above cannot show.
    const int clicks = m_pointer ? m_pointer->takeClicks() : 0;
    bool busy = m_pointerActivity;
    m_pointerActivity = false;

    if (spotlight) {
        // A click counts only for a button no tick saw held, so a press this or the last tick reported is not
        // reported twice when its raw events arrive late.
        const int pressed = (buttons & ~m_previousButtons) | (clicks & ~m_previousButtons & ~buttons);
        if (pressed != 0)
            emit mouseClicked(cursor, pressed);
        m_previousButtons = buttons;
        busy = busy || buttons != 0 || pressed != 0;
    } else {
        m_previousButtons = 0;
    }

    // A press is judged against where the controls took the mouse before it, so it is looked at before the move.
    // Where the platform routes clicks by region, the X server sent the press by the region where the pointer was,
    // whatever this poll had seen: a press that comes to light in the same tick as the pointer's arrival on the
    // controls (a quick hand, or a busy machine that hears of both at once) went to the controls too.
    bool newPressOnControls = false;
    if (buttons != 0 && m_heldButtons == 0) {
        newPressOnControls = m_hudTakesPointer;
        if (!newPressOnControls && m_overlay && m_overlay->shapesInput()) {
            const QList<QRectF> controls = hudControlRects();
            newPressOnControls = std::any_of(controls.cbegin(), controls.cend(),
                                             [&cursor](const QRectF &rect) { return rect.contains(cursor); });
        }
    }
    const bool pressHeld = buttons != 0 && (m_hudPressHeld || newPressOnControls);
    const bool pressChanged = pressHeld != m_hudPressHeld;
    m_heldButtons = buttons;
    m_hudPressHeld = pressHeld;
    if (pressChanged && cursor == m_mousePosition)
        decideClickThrough(cursor);
    busy = busy || pressChanged || pressHeld;

    if (cursor != m_mousePosition) {
        busy = true;
        m_mousePosition = cursor;
        setSpotlightHiddenForTyping(false);
        emit mousePositionChanged();
        if (m_displays) {
            const QString id = displayIdAt(cursor);
            if (id != m_activeDisplayId) {
                m_activeDisplayId = id;
                emit activeDisplayIdChanged();
            }
        }
        decideClickThrough(cursor);
    }

    if (m_toolbarDragging || m_toolbarMoving) {
        busy = true;
        updateDragTarget(cursor);
    }

    if (busy) {
        m_stillTicks = 0;
        if (m_pollSleeping)
            wakeCursorPoll();
    } else if (!m_pollSleeping && ++m_stillTicks >= StillTicksBeforeSleep) {
        sleepCursorPoll();
    }
}

void AppController::sleepCursorPoll()
{
    if (!m_pointer || !m_pointer->reportsActivity())
        return;
    m_pointer->setMotionReports(true);
    // A move between the last tick and the start of the reports would go unseen: look once more now that they
    // are in force.
    if (m_pointer->position() != m_mousePosition || !m_pointer->reportsActivity()) {
        m_pointer->setMotionReports(false);
        m_stillTicks = 0;
        return;
    }
    m_pollSleeping = true;
    m_pollTimer->stop();
}

int AppController::cursorPollIntervalMs() const
{
    return m_pollTimer && m_pollTimer->isActive() ? m_pollTimer->interval() : 0;
}

void AppController::wakeCursorPoll()
{
    m_stillTicks = 0;
    if (!m_pollSleeping)
        return;
    m_pollSleeping = false;
    if (m_pointer)
        m_pointer->setMotionReports(false);
    m_pollTimer->start(PollIntervalMs);
}

void AppController::onPointerActivity()
{
    m_pointerActivity = true;
    if (!m_pollSleeping)
        return;
    wakeCursorPoll();
    // Follow the move now rather than a tick later.
    pollCursor();
}

void AppController::onFirstRunDoneChanged()
{
    if (m_settings && m_settings->firstRunDone())
        updateClickThrough();
}

void AppController::beginToolbarMove()
{
    if (m_toolbarMoving)
        return;
    m_toolbarMoving = true;
    emit toolbarMovingChanged();
    // The drop target is followed on every tick of the move, so the poll runs throughout.
    wakeCursorPoll();
    updateDragTarget(cursorPos());
    updateClickThrough();
}

void AppController::beginToolbarDrag()
{
    if (m_toolbarDragging)
        return;
    m_toolbarDragging = true;
    emit toolbarDraggingChanged();
    // The drop target is followed on every tick of the move, so the poll runs throughout.
    wakeCursorPoll();
    updateDragTarget(cursorPos());
    updateClickThrough();
}

void AppController::updateToolbarDrag(const QPointF &globalPos)
{
    if (!m_toolbarDragging && !m_toolbarMoving)
        return;
    const QPointF point = globalPos.isNull() ? cursorPos() : globalPos;
    if (point != m_dragCursorPos) {
        m_dragCursorPos = point;
        emit dragCursorPosChanged();
    }
    updateDragTarget(point);
}

void AppController::updateToolbarMove(const QPointF &)
{
    if (!m_toolbarMoving)
        return;
    updateDragTarget(cursorPos());
}

void AppController::updateToolbarMoveVisual(const QPointF &topLeft, const QSizeF &size)
{
    const QRectF rect(topLeft, size);
    if (rect == m_toolbarMoveVisualRect)
        return;
    m_toolbarMoveVisualRect = rect;
    emit toolbarMoveVisualRectChanged();
}

bool AppController::endToolbarMove()
{
    if (!m_toolbarMoving)
        return false;
    updateDragTarget(cursorPos());
    const bool changed = moveControlDisplayToDragTarget();
    m_toolbarMoving = false;
    emit toolbarMovingChanged();
    setDragTarget(QString(), false);
    updateClickThrough();
    // The windows move to the new control display in between; decide again once they are there.
    QTimer::singleShot(50, this, &AppController::updateClickThrough);
    QTimer::singleShot(150, this, &AppController::updateClickThrough);
    return changed;
}

bool AppController::endToolbarDrag()
{
    if (!m_toolbarDragging)
        return false;
    updateDragTarget(cursorPos());
    const bool changed = moveControlDisplayToDragTarget();
    m_toolbarDragging = false;
    emit toolbarDraggingChanged();
    setDragTarget(QString(), false);
    updateClickThrough();
    return changed;
}

bool AppController::moveControlDisplayToDragTarget()
{
    if (!m_toolbarDragTargetEnabled || !m_displays)
        return false;
    const QString before = m_displays->controlDisplayId();
    if (m_toolbarDragTargetDisplayId == before)
        return false;
    m_displays->setControlDisplay(m_toolbarDragTargetDisplayId);
    // The display model may still refuse (a display that vanished meanwhile); report what really happened.
    return m_displays->controlDisplayId() != before;
}

void AppController::updateDragTarget(const QPointF &point)
{
    if (!m_displays) {
        setDragTarget(QString(), false);
        return;
    }
    const QString id = displayIdAt(point);
    if (id.isEmpty())
        setDragTarget(QString(), false);
    else
        setDragTarget(id, m_displays->isDisplayEnabled(id));
}

void AppController::setDragTarget(const QString &displayId, bool enabled)
{
    const bool idChanged = displayId != m_toolbarDragTargetDisplayId;
    const bool enabledChanged = enabled != m_toolbarDragTargetEnabled;
    if (!idChanged && !enabledChanged)
        return;
    m_toolbarDragTargetDisplayId = displayId;
    m_toolbarDragTargetEnabled = enabled;
    if (idChanged)
        emit toolbarDragTargetDisplayIdChanged();
    if (enabledChanged)
        emit toolbarDragTargetEnabledChanged();
}
