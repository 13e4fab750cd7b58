/*
 * Qt tests for the grid's item model, its painting delegate and its view, each built over a coupon
 * of three matches. init creates the coupon, shared tables and preferences and fills slots 111,
 * 112 and 145. It then builds the grid over coupon and tables and the model over grid and
 * preferences, with a QAbstractItemModelTester checking every change the model reports. Each test
 * drives the grid (FillGrid, CellClick, ShowContraGrid) and then calls Refresh on the model or
 * view so the change reaches it.
 */
#include "CouponGridModel.h"
#include "CouponGridDelegate.h"
#include "CouponGridView.h"
#include "Date.h"
#include "GridColumns.h"

#include <QAbstractItemModelTester>
#include <QHeaderView>
#include <QImage>
#include <QPainter>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <memory>

namespace zeph {
namespace {

// A coupon match with only code, championship, home team and "1" odds set; every other field keeps
// the values EmptyMatchRecord gives it.
MatchRecord Match(int code, const char* championship) {
    MatchRecord record = EmptyMatchRecord();
    record.mkod = static_cast<std::uint16_t>(code);
    record.mkratos.set(championship);
    record.mhome.set("Γηπεδούχος");
    record.apod[0] = 1.5;
    return record;
}

} // namespace

class CouponGridModelTest : public QObject {
    Q_OBJECT

  private Q_SLOTS:
    void init() {
        coupon = std::make_unique<CouponTables>();
        tables = std::make_unique<SharedTables>();
        preferences = std::make_unique<Preferences>();
        // The championship cells get this green background, which the delegate test looks for in
        // the painted pixels.
        preferences->SetColour(GridColumns::Championship, Preferences::Rgb(0, 200, 0));
        for (const int code : {111, 112, 145}) {
            // All three share the championship "ΑΓΓ", whose picture the delegate test saves as
            // ΑΓ.bmp.
            coupon->CouponTable()[code] = Match(code, "ΑΓΓ");
        }
        // The grid holds references to coupon and tables, and the model to grid and preferences,
        // so the owners must outlive them.
        grid = std::make_unique<CouponGrid>(*coupon, *tables);
        model = std::make_unique<CouponGridModel>(*grid, *preferences);
        // QtTest reporting turns any model rule the tester sees broken into a failure of the
        // running test.
        tester = std::make_unique<QAbstractItemModelTester>(
            model.get(), QAbstractItemModelTester::FailureReportingMode::QtTest);
    }

    // Dependents go first, tester before model before grid, so none holds a dangling reference
    // when the next init replaces coupon, tables and preferences.
    void cleanup() {
        tester.reset();
        model.reset();
        grid.reset();
    }

    void followsTheGridThroughRefreshes() {
        grid->FillGrid(0);
        model->Refresh();
        // Three rows, one per match: grid row 0 holds the headings and is not a model row. There
        // are 58 columns, grid columns 0 to 57.
        QCOMPARE(model->rowCount(), 3);
        QCOMPARE(model->columnCount(), 58);
        QCOMPARE(model->headerData(19, Qt::Horizontal).toString(), QString("Χ"));
        QCOMPARE(model->index(1, 3).data().toString(), QString("112"));
        QCOMPARE(model->index(1, 6).data().toString(), QString("Γηπεδούχος"));
        // The last odds column shows 100 in coupon mode, with a comma as decimal separator.
        QCOMPARE(model->index(1, 57).data().toString(), QString("100,00"));

        // A mark keeps the row count and repaints the cell.
        QSignalSpy changed(model.get(), &QAbstractItemModel::dataChanged);
        // Grid row 2 is model row 1 (match 112) because of the heading row; column 18 is the "1"
        // odds.
        grid->CellClick(2, 18, nullptr);
        model->Refresh();
        // Exactly one dataChanged and no reset, since the marked cell is the only change.
        QCOMPARE(changed.count(), 1);
        const QModelIndex marked = model->index(1, 18);
        // A marked cell paints yellow on black in bold; the same column of an unmarked row is not
        // bold.
        QCOMPARE(marked.data(Qt::BackgroundRole).value<QBrush>().color(), QColor(0, 0, 0));
        QCOMPARE(marked.data(Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 255, 0));
        QVERIFY(marked.data(Qt::FontRole).value<QFont>().bold());
        QVERIFY(!model->index(0, 18).data(Qt::FontRole).value<QFont>().bold());

        // Contra mode shows fewer rows: the model resets and the tester checks it.
        QSignalSpy reset(model.get(), &QAbstractItemModel::modelReset);
        // With no contra group, only the selected match 112 is left, so the row count changes and
        // the model resets instead of reporting changed cells.
        grid->ShowContraGrid(nullptr);
        model->Refresh();
        QCOMPARE(reset.count(), 1);
        QCOMPARE(model->rowCount(), 1);
        QCOMPARE(model->index(0, 3).data().toString(), QString("112"));
    }

    // The flag sits 30 pixels in, centred, with its olive pixels showing the cell background.
    void delegateDrawsPicturesWithOliveTransparent() {
        QTemporaryDir folder;
        QVERIFY(folder.isValid());
        // A 10 by 10 olive flag with one red pixel at its centre (5, 5).
        QImage flag(10, 10, QImage::Format_RGB32);
        flag.fill(QColor(128, 128, 0));
        flag.setPixelColor(5, 5, QColor(255, 0, 0));
        // ΑΓ.bmp is the picture the championship "ΑΓΓ" chooses.
        QVERIFY(flag.save(folder.filePath("ΑΓ.bmp")));
        // The trailing slash lets the pictures load as the folder path plus the file name.
        const GridPixmaps pixmaps((folder.path() + "/").toStdString());
        // The flag width comes from the bitmap; no kind pictures exist in the folder, so their
        // height is 0.
        QCOMPARE(pixmaps.Sizes().flagWidth, 10);
        QCOMPARE(pixmaps.Sizes().kindHeight, 0);

        grid->FillGrid(0);
        model->Refresh();
        CouponGridDelegate delegate(pixmaps);
        QImage canvas(60, 20, QImage::Format_RGB32);
        canvas.fill(Qt::white);
        {
            QPainter painter(&canvas);
            QStyleOptionViewItem option;
            option.rect = QRect(0, 0, 60, 20);
            // Model row 0 is match 111, whose championship is "ΑΓΓ".
            delegate.paint(&painter, option, model->index(0, GridColumns::Championship));
        }
        // The flag's left edge is at x 30 and it is centred in the 20-pixel-high cell at y (20 −
        // 10) / 2 = 5. Its red pixel (5, 5) therefore lands at (35, 10).
        QCOMPARE(canvas.pixelColor(35, 10), QColor(255, 0, 0));
        // (31, 6) is flag pixel (1, 1), which is olive, so the green cell background shows
        // through.
        QCOMPARE(canvas.pixelColor(31, 6), QColor(0, 200, 0));
        // x 45 lies past the flag's right edge at x 40, so it is plain background.
        QCOMPARE(canvas.pixelColor(45, 10), QColor(0, 200, 0));
    }

    void viewSignalsGridRowsAndHelpContexts() {
        // Default pixmaps, because this test checks no pictures.
        const GridPixmaps pixmaps;
        grid->FillGrid(0);
        CouponGridView view(*grid, *preferences, pixmaps);
        view.resize(800, 300);
        view.Refresh();
        QCOMPARE(view.objectName(), QString("GridPlires"));
        // The Unused column stays hidden in the view.
        QVERIFY(view.isColumnHidden(GridColumns::Unused));

        QSignalSpy clicked(&view, &CouponGridView::cellClicked);
        // Clicks at the centre of model cell (1, 18); the signal below reports the grid row, which
        // is one more than the model row.
        const QRect cell = view.visualRect(view.Model().index(1, 18));
        QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, cell.center());
        QCOMPARE(clicked.count(), 1);
        QCOMPARE(clicked.at(0).at(0).toInt(), 2);
        QCOMPARE(clicked.at(0).at(1).toInt(), 18);

        QSignalSpy help(&view, &CouponGridView::helpRequested);
        // The mode is set on the shared tables, and F1 reports the help context of the current
        // mode, 40 for Contra.
        tables->SetGridMode(GridMode::Contra);
        QTest::keyClick(&view, Qt::Key_F1);
        QCOMPARE(help.count(), 1);
        QCOMPARE(help.at(0).at(0).toInt(), 40);

        // A width the player drags survives the next refill.
        view.horizontalHeader()->resizeSection(GridColumns::Home, 150);
        // A refill followed by a refresh must not reset the column width set through the header.
        grid->FillGrid(0);
        view.Refresh();
        QCOMPARE(view.columnWidth(GridColumns::Home), 150);
    }

  private:
    // Declared in build order, so the default destruction order also releases dependents before
    // what they refer to.
    std::unique_ptr<CouponTables> coupon;
    std::unique_ptr<SharedTables> tables;
    std::unique_ptr<Preferences> preferences;
    std::unique_ptr<CouponGrid> grid;
    std::unique_ptr<CouponGridModel> model;
    std::unique_ptr<QAbstractItemModelTester> tester;
};

} // namespace zeph

// QTEST_MAIN supplies main and runs every private slot, with init before and cleanup after each
// one.
QTEST_MAIN(zeph::CouponGridModelTest)
#include "CouponGridModelTest.moc"
