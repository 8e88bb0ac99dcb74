/*
 * Holds the state of a timer-driven animation in three integers: the angle, the timer id and the
 * delay. The inline getters read them directly, so the answer of isAnimated() rests wholly on the
 * timer id.
 */
#pragma once

#include <QWidget>

// A spinning busy indicator of twelve spokes in the text colour; it spins while visible.
class ProgressIndicator : public QWidget
{
    Q_OBJECT
    Q_PROPERTY(int delay READ animationDelay WRITE setAnimationDelay NOTIFY animationDelayChanged)

public:
    explicit ProgressIndicator(QWidget* parent = nullptr);

    bool isAnimated() const { return m_timerId != -1; }
    int animationDelay() const { return m_delay; }
    int angle() const { return m_angle; }

    QSize sizeHint() const override;
    int heightForWidth(int width) const override;
    void setVisible(bool visible) override;

public slots:
    void startAnimation();
    void stopAnimation();
    void setAnimationDelay(int delay);

signals:
    void animationDelayChanged();

protected:
    void timerEvent(QTimerEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    int m_angle = 0;
    // -1 means no timer; isAnimated() compares with exactly this value, so 0 would count as
    // running.
    int m_timerId = -1;
    int m_delay = 70;
};
