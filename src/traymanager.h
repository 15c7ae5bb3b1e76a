#pragma once

#include <QObject>
#include <QPointer>
#include <QVariantList>
#include <QWidget>

class AppController;
class DisplayManager;
class QAction;
class QMenu;
class QPainter;
class QSystemTrayIcon;
class SettingsManager;

// One painted row of the tray menu: an optional glyph, the label, an optional shortcut text and an optional switch.
// It takes the mouse press for itself, so the menu stays open after a row is used.
class TrayRow : public QWidget
{
    Q_OBJECT

public:
    enum Glyph { NoGlyph = 0, PauseGlyph = 1, SlidersGlyph = 2, DisplayGlyph = 3, PowerGlyph = 4 };

    TrayRow(const QString &label, const QString &shortcut, bool toggle, int glyph, QWidget *parent = nullptr);

    void setChecked(bool checked);
    void setMuted(bool muted);

    QString label() const { return m_label; }
    QString shortcut() const { return m_shortcut; }
    bool hasToggle() const { return m_toggle; }
    int glyph() const { return m_glyph; }
    bool isChecked() const { return m_checked; }
    bool isMuted() const { return m_muted; }
    bool isHovered() const { return m_hovered; }

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void paintEvent(QPaintEvent *event) override;

private:
    QString m_label;
    QString m_shortcut;
    bool m_toggle = false;
    int m_glyph = NoGlyph;
    bool m_checked = false;
    bool m_muted = false;
    bool m_hovered = false;
};

// The painted head of the tray menu: badge, product name, overlay state and number of enabled displays.
class TrayHeaderWidget : public QWidget
{
public:
    explicit TrayHeaderWidget(QWidget *parent = nullptr);

    void setState(bool overlayOn, int displayCount);
    bool overlayOn() const { return m_overlayOn; }
    int displayCount() const { return m_displayCount; }
    static QString statusText(bool overlayOn, int displayCount);

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_overlayOn = true;
    int m_displayCount = 1;
};

void drawTrayGlyph(QPainter *painter, int glyph, const QRectF &square, const QColor &color);

// The notification-area icon and its menu. Where the desktop's tray is reached over D-Bus and draws the menu
// itself, the same rows become plain menu entries with the same texts and effects.
class TrayManager : public QObject
{
    Q_OBJECT

public:
    enum class MenuStyle { Automatic, Painted, Plain };

    explicit TrayManager(QObject *parent = nullptr);
    // Tests choose the menu style; the program lets the desktop's tray decide.
    explicit TrayManager(MenuStyle style, QObject *parent = nullptr);
    ~TrayManager() override;

    void attach(AppController *controller, SettingsManager *settings, DisplayManager *displays);

    QMenu *menu() const { return m_menu; }
    QSystemTrayIcon *trayIcon() const { return m_trayIcon; }
    bool paintedMenu() const { return m_painted; }

    // The number of display records whose "enabled" is true (a record without it counts), at least 1.
    static int enabledDisplayCount(const QVariantList &displays);

signals:
    void settingsRequested();
    void toggleOverlayRequested();
    void quitRequested();
    void chooseDisplaysRequested();

private:
    enum Switch { SpotlightSwitch, DrawingSwitch, ClickEffectsSwitch, KeystrokesSwitch, ControlsSwitch, SwitchCount };

    void buildMenu();
    void buildPaintedMenu();
    void buildPlainMenu();
    void syncRows();
    void toggleSwitch(int which);
    int enabledDisplayCount() const;

    QSystemTrayIcon *m_trayIcon = nullptr;
    QMenu *m_menu = nullptr;
    bool m_painted = true;
    QPointer<AppController> m_controller;
    QPointer<SettingsManager> m_settings;
    QPointer<DisplayManager> m_displays;

    // Painted menu
    TrayHeaderWidget *m_header = nullptr;
    TrayRow *m_switchRows[SwitchCount] = {};
    // Plain menu
    QAction *m_titleAction = nullptr;
    QAction *m_statusAction = nullptr;
    QAction *m_switchActions[SwitchCount] = {};

public:
    // A message beside the tray icon, for news the user must see without a window (also logged: the desktop may
    // have no tray).
    void showMessage(const QString &title, const QString &message);
};
