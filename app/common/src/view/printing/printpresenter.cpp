#include "view/printing/printpresenter.h"

#include "service/localfiles/localfile.h"

#include <QtCore/QBuffer>
#include <QtCore/QPointer>
#include <QtCore/QTimer>
#include <QtGui/QPageLayout>
#include <QtGui/QPainter>
#include <QtGui/QPdfWriter>
#include <QtPrintSupport/QPrintDialog>
#include <QtPrintSupport/QPrinter>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickItemGrabResult>

#include <algorithm>

namespace {

// What a high-resolution printer gives a PDF.
constexpr int pdfResolutionDpi = 1200;

QPageLayout pdfPageLayout()
{
    return QPageLayout(QPageSize(QPageSize::A2), QPageLayout::Landscape, QMarginsF(10, 10, 10, 10),
                       QPageLayout::Millimeter, QMarginsF(0, 0, 0, 0));
}

// Paints the image centred on the printable area; true when the device took the painting.
bool paintImage(QPagedPaintDevice &device, const QSizeF &printableArea, const QImage &image)
{
    if (image.isNull())
        return false;
    QPainter painter;
    if (!painter.begin(&device))
        return false;
    painter.setTransform(PrintPresenter::imagePlacement(printableArea, image.size()));
    painter.drawImage(0, 0, image);
    return painter.end();
}

} // namespace

PrintPresenter::PrintPresenter(QObject *parent)
    : QObject(parent)
{
}

QTransform PrintPresenter::imagePlacement(const QSizeF &printableArea, const QSize &image)
{
    const double scale = std::min(printableArea.width() / image.width(), printableArea.height() / image.height());
    QTransform placement;
    placement.translate(printableArea.width() / 2, printableArea.height() / 2);
    placement.scale(scale, scale);
    placement.translate(-image.width() / 2.0, -image.height() / 2.0);
    return placement;
}

template <typename Use>
bool PrintPresenter::grab(QQuickItem *item, Use use)
{
    QSharedPointer<QQuickItemGrabResult> result = item->grabToImage(grabSize);
    if (!result)
        return false;
    QQuickItemGrabResult *sender = result.data();
    connect(sender, &QQuickItemGrabResult::ready, sender, [presenter = QPointer(this), result, use]() mutable {
        if (presenter)
            use(result->image());
        // The last reference may not go while the result is still delivering its own
        // signal: drop it on the next turn of the event loop.
        QTimer::singleShot(0, [finished = std::move(result)] {});
    });
    return true;
}

void PrintPresenter::print(QQuickItem *item)
{
    if (!item)
        return;
    if (!grab(item, [this](const QImage &image) { printWithDialog(image); }))
        emit printComplete(false);
}

void PrintPresenter::printToPdf(QQuickItem *item, const QUrl &filepath)
{
    if (!item)
        return;
    const auto write = [this, path = filepath.toLocalFile()](const QImage &image) {
        emit printComplete(writePdf(image, path));
    };
    if (!grab(item, write))
        emit printComplete(false);
}

void PrintPresenter::printWithDialog(const QImage &image)
{
    QPrinter printer(QPrinter::HighResolution);
    QPrintDialog dialog(&printer);
    // A cancelled dialog reports nothing.
    if (dialog.exec() != QDialog::Accepted)
        return;
    emit printComplete(paintImage(printer, printer.pageRect(QPrinter::DevicePixel).size(), image));
}

bool PrintPresenter::writePdf(const QImage &image, const QString &path)
{
    if (path.isEmpty())
        return false;
    // Painted in memory and written whole: the PDF writer takes no note of a write that
    // fails, so a disk that fills up would leave a PDF cut short yet reported saved.
    QBuffer pdfBytes;
    pdfBytes.open(QIODevice::WriteOnly);
    QPdfWriter pdf(&pdfBytes);
    pdf.setResolution(pdfResolutionDpi);
    if (!pdf.setPageLayout(pdfPageLayout()))
        return false;
    const QSizeF area = pdf.pageLayout().paintRectPixels(pdf.resolution()).size();
    if (!paintImage(pdf, area, image))
        return false;
    // A failed write leaves the file that was there before.
    return vardix::localfiles::replaceWhole(path, pdfBytes.data()).written();
}
