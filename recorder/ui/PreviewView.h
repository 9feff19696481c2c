#pragma once

#include <QFrame>
#include <QImage>

namespace recorder {

// The live picture (Pic): draws the newest frame over its whole inside, or,
// while there is no picture, says why.
class PreviewView : public QFrame {
    Q_OBJECT
public:
    explicit PreviewView(QWidget *parent = nullptr);

    void showFrame(const QImage &frame);
    void showProblem(const QString &problem);
    QImage frame() const { return m_frame; }

protected:
    void paintEvent(QPaintEvent *event) override;

private:
    QImage m_frame;
    QString m_problem;
};

} // namespace recorder
