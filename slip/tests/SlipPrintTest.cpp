// The slips of a system file: what the PDF says, how many pages it has, the settings file and
// the files that cannot be printed.
#include "SlipFixture.h"
#include "SlipLayout.h"
#include "SlipRenderer.h"
#include "SlipSettings.h"
#include "SlipSystem.h"

#include <QGuiApplication>

#include <gtest/gtest.h>

#include <dlfcn.h>
#include <fstream>
#include <unistd.h>

namespace zeph {
namespace {

namespace fs = std::filesystem;

// Each test works in its own folder under the temp directory, named by the process id, and removes
// it afterwards.
class SlipPrint : public ::testing::Test {
  protected:
    void SetUp() override {
        m_dir = fs::temp_directory_path() / ("zslip-" + std::to_string(::getpid()));
        fs::create_directories(m_dir);
    }
    void TearDown() override { fs::remove_all(m_dir); }
    std::string File(const std::string& name) const { return (m_dir / name).string(); }

    // Seven columns: every outcome family, a 1-fold, a 4-fold, and a column whose position 9
    // the system does not have.
    std::string SevenColumns() {
        // Each column is a list of {position, row} pairs plus its odds product; position 9 in the
        // last column lies beyond the four positions the fixture stores.
        const std::string path = File("seven.plu");
        std::string error;
        EXPECT_TRUE(WriteFixtureSystem(path,
                                       {{{{1, 18}, {2, 19}}, 3.5},
                                        {{{3, 20}}, 2.1},
                                        {{{1, 21}, {4, 23}}, 1.44},
                                        {{{2, 24}, {3, 43}}, 55.0},
                                        {{{1, 18}, {2, 20}, {3, 19}, {4, 57}}, 1234.56},
                                        {{{4, 22}, {1, 33}}, 12.0},
                                        {{{1, 18}, {9, 19}}, 4.0}},
                                       &error))
            << error;
        return path;
    }

    fs::path m_dir;
};

TEST_F(SlipPrint, EverySlipOfThePdfNamesItsMatchesOutcomesAndOdds) {
    SlipSystem system;
    std::string message;
    ASSERT_TRUE(system.Load(SevenColumns(), message)) << message;
    // With no SetName, the name is the file name without its folder.
    EXPECT_EQ(system.Name(), "seven.plu");
    EXPECT_EQ(system.Date(), "09/12/2025");
    SlipSettings settings;
    // 1×1 puts one slip on a page, so seven columns make seven pages.
    settings.rows = 1;
    settings.columns = 1;
    const std::string pdf = File("seven.pdf");
    ASSERT_EQ(SlipRenderer::WritePdf(pdf, system, settings, {}, &message),
              SlipRenderer::Status::Done)
        << message;
    ASSERT_EQ(PdfPages(pdf), 7);

    // One slip a page, so each page must hold exactly its own column.
    struct Expected {
        std::vector<std::string> texts;
        std::vector<std::string> absent;
    };
    // Odds are expected with a comma and two decimals, so 3.5 appears as "3,50". The absent lists
    // catch codes of other columns leaking onto a page. " 2 " keeps its spaces so that a 2 inside
    // a number does not match, and the third column's double chances must carry no family label.
    const Expected slips[] = {
        {{"Δελτίο 1 / 7", "112", "ΑΕΚ - ΠΑΟΚ", "145", "Άρης - Ολυμπιακός", "Απόδοση 3,50"},
         {"211", "311"}},
        {{"Δελτίο 2 / 7", "211", "Λάρισα - Βόλος", " 2 ", "Αγώνες 1", "Απόδοση 2,10"},
         {"112", "145"}},
        {{"112", "1XΔ", "311", "X2Δ", "Απόδοση 1,44"}, {"Σκορ", "Ημ/Τελ"}},
        {{"145", "Ημ/Τελ", "1-1", "211", "Σκορ", "2-0", "Απόδοση 55,00"}, {}},
        {{"112", "145", "211", "311", "4+-4+", "Αγώνες 4", "Απόδοση 1234,56"}, {}},
        {{"311", "12Δ", "112", "0-0"}, {}},
        // Position 9 is not in the system: its outcome stays, the match is shown as missing.
        {{"112", "Απόδοση 4,00"}, {"145"}},
    };
    for (int page = 1; page <= 7; ++page) {
        const std::string text = PdfText(pdf, page);
        // Every page repeats the header: system name, date and column count.
        EXPECT_NE(text.find("seven.plu"), std::string::npos) << text;
        EXPECT_NE(text.find("Ημερομηνία 09/12/2025"), std::string::npos) << text;
        EXPECT_NE(text.find("Στήλες 7"), std::string::npos) << text;
        for (const std::string& wanted : slips[page - 1].texts) {
            EXPECT_NE(text.find(wanted), std::string::npos)
                << "page " << page << ": " << wanted << "\n"
                << text;
        }
        for (const std::string& unwanted : slips[page - 1].absent) {
            EXPECT_EQ(text.find(unwanted), std::string::npos)
                << "page " << page << ": " << unwanted << "\n"
                << text;
        }
    }
}

TEST_F(SlipPrint, PagesFollowTheSlipsPerPageAndCancelRemovesTheFile) {
    SlipSystem system;
    std::string message;
    ASSERT_TRUE(system.Load(SevenColumns(), message)) << message;
    struct Case {
        int rows;
        int columns;
        int pages;
    };
    // The page count is the columns divided by slips per page, rounded up: 2×1 holds 2, so 7 slips
    // need 4 pages; 2×2 holds 4, giving 2 pages; 4×2 and 10×10 fit all 7 on one page. SlipLayout
    // must give the same count for A4.
    for (const Case c :
         {Case{1, 1, 7}, Case{2, 1, 4}, Case{2, 2, 2}, Case{4, 2, 1}, Case{10, 10, 1}}) {
        SlipSettings settings;
        settings.rows = c.rows;
        settings.columns = c.columns;
        // The same file name every round, so each WritePdf replaces the previous PDF.
        const std::string pdf = File("pages.pdf");
        ASSERT_EQ(SlipRenderer::WritePdf(pdf, system, settings, {}, &message),
                  SlipRenderer::Status::Done)
            << message;
        EXPECT_EQ(PdfPages(pdf), c.pages) << c.rows << "x" << c.columns;
        const SlipLayout layout(settings, 210, 297);
        EXPECT_EQ(layout.Pages(system.ColumnCount()), c.pages);
        // Every slip is somewhere in the file.
        const std::string text = PdfText(pdf);
        for (int n = 1; n <= 7; ++n) {
            EXPECT_NE(text.find("Δελτίο " + std::to_string(n) + " / 7"), std::string::npos);
        }
    }

    // Progress comes after every page; a false answer stops the print and leaves no file.
    SlipSettings settings;
    settings.rows = 2;
    settings.columns = 1;
    std::vector<int> seen;
    const std::string pdf = File("cancelled.pdf");
    // With 2 slips a page, the callback sees 2 after page one and 4 after page two, where it
    // answers false; the print stops there and WritePdf removes the partial file.
    EXPECT_EQ(SlipRenderer::WritePdf(
                  pdf, system, settings,
                  [&seen](int done, int total) {
                      EXPECT_EQ(total, 7);
                      seen.push_back(done);
                      return done < 4;
                  },
                  &message),
              SlipRenderer::Status::Cancelled);
    EXPECT_EQ(seen, (std::vector<int>{2, 4}));
    EXPECT_FALSE(fs::exists(pdf));

    // A folder that does not exist.
    EXPECT_EQ(SlipRenderer::WritePdf(File("missing/out.pdf"), system, settings, {}, &message),
              SlipRenderer::Status::Failed);
    EXPECT_NE(message.find("missing/out.pdf"), std::string::npos) << message;
}

TEST_F(SlipPrint, LayoutKeepsMarginsAndMovesEverySlipByTheOffset) {
    SlipSettings settings;
    settings.rows = 2;
    settings.columns = 2;
    settings.marginLeft = 10;
    settings.marginRight = 20;
    settings.marginTop = 5;
    settings.marginBottom = 15;
    settings.offsetX = -3;
    settings.offsetY = 2.5;
    // Width: 210 − 10 − 20 = 180 over 2 columns gives 90. Height: 297 − 5 − 15 = 277 over 2 rows
    // gives 138.5. The offset adds to the margins, so x = 10 − 3 = 7 and y = 5 + 2.5 = 7.5; cell 3
    // is one step right and one down, at 97 and 146.
    const SlipLayout layout(settings, 210, 297);
    const SlipLayout::Cell first = layout.CellOf(0);
    const SlipLayout::Cell last = layout.CellOf(3);
    EXPECT_DOUBLE_EQ(first.x, 7);
    EXPECT_DOUBLE_EQ(first.y, 7.5);
    EXPECT_DOUBLE_EQ(first.width, 90);
    EXPECT_DOUBLE_EQ(first.height, 138.5);
    EXPECT_DOUBLE_EQ(last.x, 97);
    EXPECT_DOUBLE_EQ(last.y, 146);
    // The fifth slip starts the next page in the first cell.
    EXPECT_DOUBLE_EQ(layout.CellOf(4).x, first.x);
    EXPECT_DOUBLE_EQ(layout.CellOf(4).y, first.y);
}

TEST_F(SlipPrint, SettingsRoundTripAndADamagedFileFallsBackToTheDefaults) {
    SlipSettings settings;
    settings.paper = SlipSettings::Paper::Letter;
    settings.rows = 3;
    settings.columns = 1;
    settings.marginTop = 12.5;
    settings.marginLeft = 0;
    settings.offsetX = -4.5;
    settings.offsetY = 1;
    settings.destination = SlipSettings::Destination::PdfFolder;
    settings.pdfFolder = "/tmp/Δελτία Σαββάτου";
    const std::string path = File(SlipSettings::FileName);
    std::string message;
    // Every group of fields is set away from its default, so operator== on the loaded copy checks
    // that each key is written and read back.
    ASSERT_TRUE(SlipSettings::Save(path, settings, &message)) << message;
    EXPECT_EQ(SlipSettings::Load(path, &message), settings);
    EXPECT_TRUE(message.empty()) << message;
    // Code page 1253 on disk.
    std::ifstream in(path, std::ios::binary);
    const std::string bytes((std::istreambuf_iterator<char>(in)), {});
    // A raw search in the file's bytes, so it fails if the text was written as UTF-8.
    EXPECT_NE(bytes.find("pdf_folder=/tmp/\xc4\xe5\xeb\xf4\xdf\xe1"), std::string::npos);

    // A missing file gives the defaults and leaves the message empty.
    EXPECT_EQ(SlipSettings::Load(File("none.ini"), &message), SlipSettings());
    EXPECT_TRUE(message.empty());

    // Each text breaks one rule of Parse: a value out of range (rows 0 and 11, margin −1, offset
    // 31), not a number (x, nan), an unknown value or key (A3, fax, colour), a repeated key, or a
    // line without '='.
    for (const char* damaged :
         {"rows=0\r\n", "rows=11\r\n", "columns=x\r\n", "paper=A3\r\n", "margin_top=10.5\r\n",
          "margin_left=-1\r\n", "offset_y=31\r\n", "destination=fax\r\n", "colour=red\r\n",
          "rows=2\r\nrows=3\r\n", "just text\r\n", "offset_x=nan\r\n"}) {
        // The file is truncated so only this damaged text is in it, and the message is cleared so
        // an earlier case's message cannot pass the check.
        std::ofstream(path, std::ios::binary | std::ios::trunc) << damaged;
        message.clear();
        EXPECT_EQ(SlipSettings::Load(path, &message), SlipSettings()) << damaged;
        EXPECT_NE(message.find("κατεστραμμένο"), std::string::npos) << damaged;
    }
}

TEST_F(SlipPrint, MissingRefusedAndEmptySystemsPrintNothing) {
    SlipSystem system;
    std::string message;
    // temps.plu does not exist yet; it is created from the seven-column file below.
    EXPECT_FALSE(system.Load(File("temps.plu"), message));
    EXPECT_NE(message.find("Δεν βρέθηκε"), std::string::npos) << message;

    // A system file cut short is refused by the reader with its own message.
    const std::string whole = SevenColumns();
    fs::copy_file(whole, File("temps.plu"));
    // 1000 bytes is too short for the reader, which must give its own message rather than the
    // missing-file one.
    fs::resize_file(File("temps.plu"), 1000);
    message.clear();
    EXPECT_FALSE(system.Load(File("temps.plu"), message));
    EXPECT_FALSE(message.empty());
    EXPECT_EQ(message.find("Δεν βρέθηκε"), std::string::npos) << message;

    std::string error;
    // A valid system with no columns, for which Load must return exactly NoColumnsMessage.
    ASSERT_TRUE(WriteFixtureSystem(File("empty.plu"), {}, &error)) << error;
    EXPECT_FALSE(system.Load(File("empty.plu"), message));
    EXPECT_EQ(message, SlipSystem::NoColumnsMessage);
}

// `zephyrion-cli print` makes the same PDF headless.
TEST_F(SlipPrint, CommandLineWritesThePdf) {
    const std::string system = SevenColumns();
    const std::string cli = ZEPHYRION_CLI;
    // 3×1 holds 3 slips, so 7 slips need 3 pages and the last page holds slip 7 alone.
    CliRun run = RunCommandLine(cli + " print " + system + " --pdf " + File("cli.pdf") +
                                " --per-page 3x1 2>&1");
    ASSERT_EQ(run.status, 0) << run.out;
    EXPECT_NE(run.out.find("7 δελτία σε 3 σελίδες"), std::string::npos) << run.out;
    EXPECT_EQ(PdfPages(File("cli.pdf")), 3);
    EXPECT_NE(PdfText(File("cli.pdf"), 3).find("Δελτίο 7 / 7"), std::string::npos);

    run = RunCommandLine(cli + " print " + system + " --pdf " + File("x.pdf") +
                         " --per-page 0x2 2>&1");
    // 0x2 has a row count of zero; the tool exits with 2 for that and with 1 for a missing system,
    // and neither run leaves x.pdf behind.
    EXPECT_EQ(run.status, 2) << run.out;
    run =
        RunCommandLine(cli + " print " + File("nothing.plu") + " --pdf " + File("x.pdf") + " 2>&1");
    EXPECT_EQ(run.status, 1) << run.out;
    EXPECT_NE(run.out.find("Δεν βρέθηκε"), std::string::npos) << run.out;
    EXPECT_FALSE(fs::exists(File("x.pdf")));
}

// The two libraries keep the family's calling convention: one export each, by its C name.
TEST(SlipLibraries, ExportTheirOneFunctionByItsCName) {
    struct Library {
        const char* path;
        const char* symbol;
        const char* other;
    };
    for (const Library library : {Library{SLIPDRV_PATH, "print_coupon", "show_settings"},
                                  Library{SLIPSET_PATH, "show_settings", "print_coupon"}}) {
        // RTLD_NOW resolves every symbol at open, so a library with an unresolved reference fails
        // here rather than at its first call.
        void* handle = ::dlopen(library.path, RTLD_NOW | RTLD_LOCAL);
        ASSERT_NE(handle, nullptr) << ::dlerror();
        // Each library must export its own function and not the other's.
        EXPECT_NE(::dlsym(handle, library.symbol), nullptr) << library.path;
        EXPECT_EQ(::dlsym(handle, library.other), nullptr) << library.path;
        // The suite's own code inside stays private.
        EXPECT_EQ(::dlsym(handle, "_ZN4zeph13ProgramFolderEv"), nullptr) << library.path;
        ::dlclose(handle);
    }
}

} // namespace
} // namespace zeph

int main(int argc, char** argv) {
    // Fonts need a GUI application, also when the tests are only listed.
    if (!qEnvironmentVariableIsSet("QT_QPA_PLATFORM")) {
        // The platform is picked when QGuiApplication is built, so offscreen is set before that
        // unless the environment already names a platform; this lets the tests run without a
        // display.
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
    QGuiApplication application(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
