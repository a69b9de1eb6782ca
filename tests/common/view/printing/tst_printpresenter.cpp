// A QML item printed to PDF lands as one image, centred and scaled, on an A2 landscape
// page; grabs that cannot start report failure at once, a cancelled dialog nothing.

#include "view/printing/printpresenter.h"

#include "filesizelimit.h"
#include "rawfile.h"
#include "waitceiling.h"

#include <QtCore/QRegularExpression>
#include <QtCore/QTemporaryDir>
#include <QtCore/QTimer>
#include <QtQml/QQmlComponent>
#include <QtQml/QQmlEngine>
#include <QtQuick/QQuickItem>
#include <QtQuick/QQuickWindow>
#include <QtTest/QSignalSpy>
#include <QtTest/QTest>
#include <QtWidgets/QApplication>
#include <QtWidgets/QDialog>

#include <cmath>

// Each test gets its own temporary folder and a visible window with a small QML item in it.
// Results are read from the printComplete signal, whose first argument tells success from failure.
class PrintPresenterTest : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void nothingToPrintDoesNothing();
    void grabThatCannotStartFailsAtOnce_data();
    void grabThatCannotStartFailsAtOnce();
    void pdfIsOneImageOnAnA2LandscapePage();
    void pdfThatCannotBeWrittenFails_data();
    void pdfThatCannotBeWrittenFails();
    void pdfCutShortKeepsTheEarlierFile();
    void cancelledDialogReportsNothing();
    void imageIsCentredAndFits_data();
    void imageIsCentredAndFits();

private:
    std::unique_ptr<QTemporaryDir> m_folder;
    // Shared by all tests and declared before the window, so that it is destroyed after the items
    // it created.
    QQmlEngine m_engine;
    std::unique_ptr<QQuickWindow> m_window;
    QQuickItem *m_item = nullptr;
};

void PrintPresenterTest::init()
{
    m_folder = std::make_unique<QTemporaryDir>();
    QVERIFY(m_folder->isValid());
    m_window = std::make_unique<QQuickWindow>();
    m_window->resize(500, 400);
    QQmlComponent component(&m_engine);
    component.setData("import QtQuick\nRectangle { width: 250; height: 180; color: \"#ff0000\"\n"
                      "  Rectangle { x: 100; width: 50; height: 180; color: \"#0000ff\" } }",
                      QUrl());
    m_item = qobject_cast<QQuickItem *>(component.create());
    // If the QML does not compile, create() returns null, and the component's error text says why.
    QVERIFY2(m_item, qPrintable(component.errorString()));
    m_item->setParentItem(m_window->contentItem());
    // setParentItem() only places the item in the scene. An object from create() belongs to the
    // caller, so the window is also made its QObject parent and deletes it in cleanup().
    m_item->setParent(m_window.get());
    m_window->show();
    QVERIFY(QTest::qWaitForWindowExposed(m_window.get(), vardix::testwait::ceilingMs));
}

void PrintPresenterTest::cleanup()
{
    m_window.reset();
    m_item = nullptr;
}

void PrintPresenterTest::nothingToPrintDoesNothing()
{
    PrintPresenter presenter;
    QSignalSpy completed(&presenter, &PrintPresenter::printComplete);

    presenter.print(nullptr);
    presenter.printToPdf(nullptr, QUrl::fromLocalFile(m_folder->filePath(QStringLiteral("none.pdf"))));

    // Waits the full 200 ms, since a missing signal can only be shown by letting time pass.
    QVERIFY(!completed.wait(200));
    QVERIFY(!QFile::exists(m_folder->filePath(QStringLiteral("none.pdf"))));
}

using Start = std::function<void(PrintPresenter &, QQuickItem *)>;
// Lets a table row carry the call to make, so print() and printToPdf() go through the same checks.
Q_DECLARE_METATYPE(Start)

void PrintPresenterTest::grabThatCannotStartFailsAtOnce_data()
{
    QTest::addColumn<bool>("inHiddenWindow");
    QTest::addColumn<Start>("start");

    const Start print([](PrintPresenter &p, QQuickItem *item) { p.print(item); });
    const Start pdf([](PrintPresenter &p, QQuickItem *item) { p.printToPdf(item, QUrl::fromLocalFile("/tmp/x.pdf")); });
    QTest::newRow("print, no window") << false << print;
    QTest::newRow("pdf, no window") << false << pdf;
    QTest::newRow("print, hidden window") << true << print;
    QTest::newRow("pdf, hidden window") << true << pdf;
}

void PrintPresenterTest::grabThatCannotStartFailsAtOnce()
{
    QFETCH(bool, inHiddenWindow);
    QFETCH(Start, start);
    // Never shown, so an item inside it has a window but nothing that can be grabbed. It is
    // declared before the item and therefore outlives it.
    QQuickWindow hidden;
    QQuickItem item;
    item.setSize(QSizeF(100, 100));
    if (inHiddenWindow)
        item.setParentItem(hidden.contentItem());
    PrintPresenter presenter;
    QSignalSpy completed(&presenter, &PrintPresenter::printComplete);

    // Has to be announced before the call. The test also fails if no such warning comes, which
    // shows that it was the grab that was refused.
    QTest::ignoreMessage(QtWarningMsg, QRegularExpression(QStringLiteral("grabToImage")));
    start(presenter, &item);

    // No event loop has run since start(), so the signal must have been emitted within the call
    // itself. The wait below then makes sure that no second report follows.
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).toBool(), false);
    QVERIFY(!completed.wait(100));
}

void PrintPresenterTest::pdfIsOneImageOnAnA2LandscapePage()
{
    const QString path = m_folder->filePath(QStringLiteral("grid.pdf"));
    PrintPresenter presenter;
    QSignalSpy completed(&presenter, &PrintPresenter::printComplete);

    presenter.printToPdf(m_item, QUrl::fromLocalFile(path));

    // wait() counts only signals emitted after it begins, so success has to be reported later from
    // the event loop, not from within printToPdf().
    QVERIFY(completed.wait(vardix::testwait::ceilingMs));
    QCOMPARE(completed.size(), 1);
    QCOMPARE(completed.at(0).at(0).toBool(), true);
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    QVERIFY(pdf.startsWith("%PDF"));
    // A2 is 594 x 420 mm: 1683.8 x 1190.6 points, wider than high.
    const QRegularExpressionMatch mediaBox =
        QRegularExpression(QStringLiteral(R"(/MediaBox \[0 0 ([\d.]+) ([\d.]+)\])")).match(QString::fromLatin1(pdf));
    QVERIFY(mediaBox.hasMatch());
    // 594 mm / 25.4 * 72 = 1683.8 points; the tolerance of one point leaves room for rounding in
    // the PDF.
    QVERIFY(std::abs(mediaBox.captured(1).toDouble() - 1683.8) < 1.0);
    QVERIFY(std::abs(mediaBox.captured(2).toDouble() - 1190.6) < 1.0);
    // The item was grabbed at the fixed size.
    QVERIFY(pdf.contains("/Width 2500"));
    // The item is 250 x 180, which would give a height of 1800 at width 2500. The 1773 shows that
    // the size does not follow the item's shape.
    QVERIFY(pdf.contains("/Height 1773"));
}

void PrintPresenterTest::pdfThatCannotBeWrittenFails_data()
{
    // Local targets are inside the test's folder.
    QTest::addColumn<QString>("target");
    QTest::addColumn<bool>("local");

    QTest::newRow("missing folder") << "missing/grid.pdf" << true;
    QTest::newRow("a folder") << "" << true;
    QTest::newRow("not a local file") << "https://example.invalid/grid.pdf" << false;
    QTest::newRow("empty") << "" << false;
}

void PrintPresenterTest::pdfThatCannotBeWrittenFails()
{
    QFETCH(QString, target);
    QFETCH(bool, local);
    // Local targets are resolved inside the temporary folder; the others are passed on as URLs
    // just as they stand.
    const QUrl url = local ? QUrl::fromLocalFile(QDir(m_folder->path()).absoluteFilePath(target)) : QUrl(target);
    PrintPresenter presenter;
    QSignalSpy completed(&presenter, &PrintPresenter::printComplete);

    presenter.printToPdf(m_item, url);

    QVERIFY(completed.wait(vardix::testwait::ceilingMs));
    QCOMPARE(completed.at(0).at(0).toBool(), false);
    // A failed attempt must not leave a partly written file behind either.
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList());
}

// A disk that fills up before the last bytes of the PDF are in: the painting went well,
// yet the file is not whole, so it is not saved.
void PrintPresenterTest::pdfCutShortKeepsTheEarlierFile()
{
    const QString path = m_folder->filePath(QStringLiteral("grid.pdf"));
    PrintPresenter presenter;
    QSignalSpy completed(&presenter, &PrintPresenter::printComplete);
    presenter.printToPdf(m_item, QUrl::fromLocalFile(path));
    QVERIFY(completed.wait(vardix::testwait::ceilingMs));
    // takeFirst() empties the spy, so that the result checked at the end is the second print's.
    QVERIFY(completed.takeFirst().at(0).toBool());
    const QByteArray earlier = vardix::testfiles::readRaw(path);
    // Keeps the limit below well above zero: at least 4097 - 500 = 3597 bytes can be written
    // before it is reached.
    QVERIFY(earlier.size() > 4096);

    {
        // Printing the same item again should take about as many bytes as before, so a limit 500
        // bytes lower cuts off only the end. The limit object lives in this block alone and is
        // gone before the results are read.
        const vardix::testfiles::FileSizeLimit limit{rlim_t(earlier.size() - 500)};
        if (!limit.isActive())
            QSKIP("the file size limit cannot be set here");
        presenter.printToPdf(m_item, QUrl::fromLocalFile(path));
        QVERIFY(completed.wait(vardix::testwait::ceilingMs));
    }

    QCOMPARE(completed.takeFirst().at(0).toBool(), false);
    // Byte for byte the earlier PDF: the failed print must not have replaced or shortened it. The
    // folder listing below rules out a leftover second file.
    QCOMPARE(vardix::testfiles::readRaw(path), earlier);
    QCOMPARE(QDir(m_folder->path()).entryList(QDir::Files), QStringList{QStringLiteral("grid.pdf")});
}

void PrintPresenterTest::cancelledDialogReportsNothing()
{
    PrintPresenter presenter;
    QSignalSpy completed(&presenter, &PrintPresenter::printComplete);
    bool dialogShown = false;
    QTimer closer;
    // The timer is started before print() because a modal dialog may keep that call from
    // returning. It fires in the dialog's own event loop too, looks for a modal dialog every 20 ms
    // and rejects it.
    connect(&closer, &QTimer::timeout, this, [&] {
        if (auto *dialog = qobject_cast<QDialog *>(QApplication::activeModalWidget())) {
            dialogShown = true;
            dialog->reject();
        }
    });
    closer.start(20);

    presenter.print(m_item);

    // Keeps events running in case the dialog opens only after print() has returned. Without this
    // check the test would also pass if no dialog ever appeared.
    QTRY_VERIFY_WITH_TIMEOUT(dialogShown, vardix::testwait::ceilingMs);
    QVERIFY(!completed.wait(300));
}

void PrintPresenterTest::imageIsCentredAndFits_data()
{
    QTest::addColumn<QSizeF>("area");
    QTest::addColumn<QSize>("image");
    QTest::addColumn<QRectF>("placed");

    // The smaller of the two ratios sets the scale: min(1000 / 200, 300 / 100) = 3 gives 600 x
    // 300, and the 400 left over in width is split into 200 on each side.
    QTest::newRow("wider area: fills the height") << QSizeF(1000, 300) << QSize(200, 100) << QRectF(200, 0, 600, 300);
    // min(300 / 200, 1000 / 100) = 1.5 gives 300 x 150, with (1000 - 150) / 2 = 425 above.
    QTest::newRow("taller area: fills the width") << QSizeF(300, 1000) << QSize(200, 100) << QRectF(0, 425, 300, 150);
    QTest::newRow("same shape, reduced") << QSizeF(100, 50) << QSize(200, 100) << QRectF(0, 0, 100, 50);
    // A2 landscape less 10 mm margins at 1200 dpi: 574 x 400 mm.
    QTest::newRow("grab on A2") << QSizeF(27118.11, 18897.64) << QSize(2500, 1773)
                                << QRectF(235.85, 0, 26646.42, 18897.64);
}

void PrintPresenterTest::imageIsCentredAndFits()
{
    QFETCH(QSizeF, area);
    QFETCH(QSize, image);
    QFETCH(QRectF, placed);

    // imagePlacement() returns a transform from image to page coordinates; mapping the whole
    // image's rectangle shows where it lands.
    const QRectF result = PrintPresenter::imagePlacement(area, image).mapRect(QRectF(QPointF(0, 0), image));

    // The expected numbers are rounded to two decimals, so they are compared with a tolerance of
    // 0.01.
    QVERIFY2(std::abs(result.x() - placed.x()) < 0.01 && std::abs(result.y() - placed.y()) < 0.01
                 && std::abs(result.width() - placed.width()) < 0.01
                 && std::abs(result.height() - placed.height()) < 0.01,
             qPrintable(QStringLiteral("%1,%2 %3x%4").arg(result.x()).arg(result.y()).arg(result.width()).arg(result.height())));
}

// With Qt Widgets in the build this creates a QApplication, which the print dialog needs.
QTEST_MAIN(PrintPresenterTest)

#include "tst_printpresenter.moc"
