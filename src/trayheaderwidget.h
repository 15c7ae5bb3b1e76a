#pragma once

#include <QFont>
#include <QWidget>

// The painted head of the tray menu: badge, product name, overlay state and number of enabled displays.
class TrayHeaderWidget : public QWidget
{
public:
    explicit TrayHeaderWidget(QWidget *parent = nullptr);

    void setState(bool overlayOn, int displayCount);
    bool overlayOn() const { return m_overlayOn; }
    int displayCount() const { return m_displayCount; }
    static QString statusText(bool overlayOn, int displayCount);

    // The fonts of the title and the status line, and the boxes the two lines are painted in: each as high as its
    // font's line and as wide as its text, stacked and centred, so they never overlap whatever the family's metrics.
    static QFont titleFont();
    static QFont statusFont();
    QRectF titleRect() const;
    QRectF statusRect() const;

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_overlayOn = true;
    int m_displayCount = 1;
};
