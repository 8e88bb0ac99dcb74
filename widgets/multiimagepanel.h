#pragma once

#include <QColor>
#include <QFrame>
#include <QMargins>
#include <QPixmap>
#include <QStringList>
#include <QVector>

#include <memory>

// The margins property travels through the meta-object system.
Q_DECLARE_METATYPE(QMargins)

class LensWidget;

// A list of pictures with a top and a bottom caption each, one shown at a time, scaled to fit
// and centred, with an optional press-and-hold magnifier.
class MultiImagePanel : public QFrame
{
    Q_OBJECT
    Q_PROPERTY(QColor bgColor READ bgColor WRITE setBgColor NOTIFY bgColorChanged)
    Q_PROPERTY(QColor textColor READ textColor WRITE setTextColor NOTIFY textColorChanged)
    Q_PROPERTY(Qt::TransformationMode transformMode READ transformMode WRITE setTransformMode NOTIFY
            transformModeChanged)
    Q_PROPERTY(QMargins margins READ margins WRITE setMargins NOTIFY marginsChanged)

public:
    explicit MultiImagePanel(QWidget* parent = nullptr);
    ~MultiImagePanel() override;

    QColor bgColor() const { return m_bgColor; }
    void setBgColor(const QColor& color);
    QColor textColor() const { return m_textColor; }
    void setTextColor(const QColor& color);
    Qt::TransformationMode transformMode() const { return m_transformMode; }
    void setTransformMode(Qt::TransformationMode mode);
    QMargins margins() const { return m_margins; }
    void setMargins(const QMargins& margins);

    // Appends the picture and makes it current.
    void addPicture(const QPixmap& picture, const QString& topText = QString(),
        const QString& bottomText = QString());
    // Appends the resource picture and makes it current; it is read when first drawn or asked
    // for (a list of many pictures mostly shows a few).
    void addPictureFile(const QString& path, const QString& topText = QString(),
        const QString& bottomText = QString());
    // Replaces the picture at the index and makes it current; appends outside the list.
    void replacePicture(int index, const QPixmap& picture, const QString& topText = QString(),
        const QString& bottomText = QString());
    // An index outside the list is ignored.
    void changeImage(int index);
    int count() const { return m_pictures.size(); }
    int currentIndex() const { return m_current; }
    QPixmap getImage(int index) const;
    QString getTopText(int index) const;
    QString getBottomText(int index) const;
    void setBottomText(const QString& text, int index);
    void reset();
    void setNoImagesText(const QString& text);
    void setTextSize(int size);
    void setCanZoom(bool on);
    // The last scaled rendering of the picture, null before it was painted.
    QPixmap scaledPicture(int index) const;
    LensWidget* lens() const { return m_lens.get(); }

    void paintTo(QPainter& painter, const QRect& rect) const;
    // The current picture with its captions painted into size x scale device pixels on white,
    // device pixel ratio scale: the captions break into lines to fit the width, and the
    // picture comes right under the top caption.
    QPixmap getAsPicture(const QSize& size, double scale) const;

signals:
    void bgColorChanged();
    void textColorChanged();
    void transformModeChanged();
    void marginsChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    bool validIndex(int index) const { return index >= 0 && index < m_pictures.size(); }
    // What getAsPicture paints.
    void paintSaved(QPainter& painter, const QRect& rect) const;
    // The picture at a valid index, read from its file when not read yet.
    const QPixmap& pictureAt(int index) const;

    QColor m_bgColor;
    QColor m_textColor;
    Qt::TransformationMode m_transformMode = Qt::FastTransformation;
    QMargins m_margins;
    mutable QVector<QPixmap> m_pictures;
    // The resource file of each picture; empty for a picture given as such.
    mutable QStringList m_files;
    QStringList m_topTexts;
    QStringList m_bottomTexts;
    // One entry per picture, keyed only by size: painting at another size renders it again.
    mutable QVector<QPixmap> m_scaled;
    int m_current = -1;
    QFont m_captionFont;
    QString m_noImagesText;
    bool m_zoomEnabled = false;
    bool m_lensShowing = false;
    int m_zoomFactor = 3;
    std::unique_ptr<LensWidget> m_lens;
};
