#pragma once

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

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    bool m_overlayOn = true;
    int m_displayCount = 1;
};
