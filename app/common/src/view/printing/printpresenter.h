#pragma once

#include <QtCore/QObject>
#include <QtCore/QUrl>
#include <QtGui/QImage>
#include <QtGui/QTransform>

class QPagedPaintDevice;
class QQuickItem;

// Prints a QML item: renders it into an image of a fixed size and sends that to a
// printer the user picks, or to a PDF file, A2 landscape. The outcome comes later
// through printComplete; a cancelled print dialog gives none.
class PrintPresenter : public QObject
{
    Q_OBJECT

public:
    static constexpr QSize grabSize{2500, 1773};

    explicit PrintPresenter(QObject *parent = nullptr);

    // Where an image lands on a printable area of the given size (in the area's own
    // coordinates): centred and uniformly scaled so that it just fits.
    static QTransform imagePlacement(const QSizeF &printableArea, const QSize &image);

public slots:
    void print(QQuickItem *item);
    void printToPdf(QQuickItem *item, const QUrl &filepath);

signals:
    void printComplete(bool success);

private:
    // Grabs the item and hands the image to `use` once it is ready; false when the grab cannot start.
    template <typename Use>
    bool grab(QQuickItem *item, Use use);
    void printWithDialog(const QImage &image);
    bool writePdf(const QImage &image, const QString &path);
};
