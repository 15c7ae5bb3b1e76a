#pragma once

#include <QWidget>

class QPainter;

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

    // The chrome's own fonts of the label and the shortcut text.
    static QFont labelFont();
    static QFont shortcutFont();

signals:
    void clicked();

protected:
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void hideEvent(QHideEvent *event) override;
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

void drawTrayGlyph(QPainter *painter, int glyph, const QRectF &square, const QColor &color);
