// The meter counts what every form of operator new hands out and takes back what the
// matching delete frees, so a test reads the same figures whichever form a library uses.

#include "heapmeter.h"

#include <QtCore/QJsonDocument>
#include <QtTest/QTest>

#include <cstdint>

namespace {

constexpr std::size_t blockBytes = 4096;
// Passed explicitly, this picks the align_val_t overloads of new and delete.
constexpr std::align_val_t alignment{256};

// One way to take a block and the delete that goes with it. Lambdas without captures convert to
// these plain function pointers, so they can use only constants such as blockBytes.
struct Form
{
    void *(*take)();
    void (*give)(void *);
    // What the block's address must be a multiple of; the aligned rows replace the default with
    // 256.
    std::size_t alignment = alignof(std::max_align_t);
};

} // namespace

// Lets a Form travel through a QTest data column, which stores its values as QVariant.
Q_DECLARE_METATYPE(Form)

class TstHeapMeter : public QObject
{
    Q_OBJECT

private slots:
    void countsEveryForm_data();
    void countsEveryForm();
    void qtJsonComesOutEven();
};

// Each row pairs a form of new with a matching delete: array with array, aligned with aligned. A
// new overload needs a row of its own here.
void TstHeapMeter::countsEveryForm_data()
{
    QTest::addColumn<Form>("form");

    QTest::newRow("plain") << Form{[] { return ::operator new(blockBytes); },
                                   [](void *block) { ::operator delete(block); }};
    QTest::newRow("sized delete") << Form{[] { return ::operator new(blockBytes); },
                                          [](void *block) { ::operator delete(block, blockBytes); }};
    QTest::newRow("array") << Form{[] { return ::operator new[](blockBytes); },
                                   [](void *block) { ::operator delete[](block); }};
    // What Qt's JSON parser takes, and frees with the plain delete.
    QTest::newRow("non-throwing") << Form{[] { return ::operator new(blockBytes, std::nothrow); },
                                          [](void *block) { ::operator delete(block); }};
    QTest::newRow("non-throwing, its own delete")
        << Form{[] { return ::operator new(blockBytes, std::nothrow); },
                [](void *block) { ::operator delete(block, std::nothrow); }};
    QTest::newRow("non-throwing array") << Form{[] { return ::operator new[](blockBytes, std::nothrow); },
                                                [](void *block) { ::operator delete[](block); }};
    QTest::newRow("aligned") << Form{[] { return ::operator new(blockBytes, alignment); },
                                     [](void *block) { ::operator delete(block, alignment); },
                                     std::size_t(alignment)};
    QTest::newRow("aligned, sized delete") << Form{[] { return ::operator new(blockBytes, alignment); },
                                                   [](void *block) { ::operator delete(block, blockBytes, alignment); },
                                                   std::size_t(alignment)};
    QTest::newRow("aligned array") << Form{[] { return ::operator new[](blockBytes, alignment); },
                                           [](void *block) { ::operator delete[](block, alignment); },
                                           std::size_t(alignment)};
    QTest::newRow("aligned, non-throwing")
        << Form{[] { return ::operator new(blockBytes, alignment, std::nothrow); },
                [](void *block) { ::operator delete(block, alignment, std::nothrow); }, std::size_t(alignment)};
    // Freed with the aligned delete that takes no nothrow argument, as the plain non-throwing
    // array above is.
    QTest::newRow("aligned non-throwing array")
        << Form{[] { return ::operator new[](blockBytes, alignment, std::nothrow); },
                [](void *block) { ::operator delete[](block, alignment); }, std::size_t(alignment)};
}

void TstHeapMeter::countsEveryForm()
{
    QFETCH(Form, form);
    // Created after the row is fetched and right before the block is taken, so that the figures
    // belong to the block.
    const HeapMeter meter;
    void *block = form.take();
    QVERIFY(block);
    // An aligned row expects an address divisible by 256, with remainder 0.
    QCOMPARE(reinterpret_cast<std::uintptr_t>(block) % form.alignment, std::uintptr_t(0));
    // At least 4096 and not exactly: the meter may count more than was asked for.
    QCOMPARE_GE(meter.kept(), qint64(blockBytes));
    form.give(block);
    // Exact, unlike the check before: whatever was counted on taking must be taken back on
    // freeing.
    QCOMPARE(meter.kept(), 0);
    // The peak must outlast the block: still 4096 or more after kept() is back at 0.
    QCOMPARE_GE(meter.peak(), qint64(blockBytes));
}

void TstHeapMeter::qtJsonComesOutEven()
{
    // Made before the meter, so the text's own memory stays out of the count.
    const QByteArray text = R"({"laps": [1, 2, 3], "driver": {"name": "A. Driver", "car": 7}})";
    const HeapMeter meter;
    {
        // The inner scope destroys the document before kept() is read; alive, it would still hold
        // memory.
        const QJsonDocument document = QJsonDocument::fromJson(text);
        QVERIFY(document.isObject());
    }
    QCOMPARE(meter.kept(), 0);
}

QTEST_GUILESS_MAIN(TstHeapMeter)
#include "tst_heapmeter.moc"
