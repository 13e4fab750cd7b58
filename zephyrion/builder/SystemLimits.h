#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

namespace zeph {

// The values of the limits controls of the main window that the generator reads once at the
// start of a run: the size boxes `CheckBox1`..`CheckBox10`, the odds range (`CheckBox27` with
// `Edit6` and `Edit7`), `n45` ("Συνεχόμενοι κωδικοί") and the toolbar's `ComboBox2`
// (similarity), `Edit3` (keep one column every N) and `Edit4` (similarity window). The window
// mirrors its controls into this object; texts are kept as typed and parsed on demand.
//
// The parity filter lives with the general terms in `CriteriaTable`.
class SystemLimits {
  public:
    static constexpr int Sizes = 10;      // 1-fold .. 10-fold
    static constexpr int DefaultSize = 4; // the size ticked by the new-system reset
    static constexpr int SimilarityChoices = 9;

    // The items of `ComboBox2`; item 0 switches the similarity filter off.
    static const std::array<std::string_view, SimilarityChoices>& SimilarityItems();

    // Size box of size 1..10 (`CheckBox1`..`CheckBox10`); other sizes read false and are
    // never written.
    bool SizeBox(int size) const;
    void SetSizeBox(int size, bool ticked);
    void UntickSizeBoxes();

    // The copy of the ticked sizes that the system file and the slip printing read.
    // TakeSizeFlags copies the boxes into it; a loaded system file writes it directly.
    bool SizeFlag(int size) const;
    void SetSizeFlag(int size, bool on);
    void TakeSizeFlags() { m_sizeFlags = m_sizeBoxes; }

    // `CheckBox27` ("Απόδοση") with the bounds `Edit6` and `Edit7` (decimal comma).
    bool OddsRange() const { return m_oddsRange; }
    void SetOddsRange(bool ticked) { m_oddsRange = ticked; }
    const std::string& LowerOddsText() const { return m_lowerOdds; }
    const std::string& UpperOddsText() const { return m_upperOdds; }
    void SetLowerOddsText(std::string text) { m_lowerOdds = std::move(text); }
    void SetUpperOddsText(std::string text) { m_upperOdds = std::move(text); }
    // The bounds as the generator reads them: an empty edit counts as 0; text that is not a
    // number gives nothing, and the run must not start.
    std::optional<double> LowerOdds() const;
    std::optional<double> UpperOdds() const;

    // `n45`: only combinations of consecutive positions.
    bool ConsecutiveCodes() const { return m_consecutive; }
    void SetConsecutiveCodes(bool ticked) { m_consecutive = ticked; }

    // `ComboBox2`: item 0..8; other indices are ignored.
    int SimilarityChoice() const { return m_similarity; }
    void SetSimilarityChoice(int item);
    // The limit L of common entries: 10 − item (9 down to 2), 0 when the filter is off.
    int SimilarityLimit() const { return m_similarity > 0 ? 10 - m_similarity : 0; }

    // `Edit3`: keep one column every N. An empty edit and 0 read as 1; negative numbers stay
    // (no column is then kept); text that is not a whole number gives nothing.
    const std::string& KeepEveryText() const { return m_keepEvery; }
    void SetKeepEveryText(std::string text) { m_keepEvery = std::move(text); }
    std::optional<std::int64_t> KeepEvery() const;

    // `Edit4`: how many of the last accepted columns the similarity filter compares with.
    // Text that is not a whole number, the empty text included, gives nothing.
    const std::string& SimilarityWindowText() const { return m_window; }
    void SetSimilarityWindowText(std::string text) { m_window = std::move(text); }
    std::optional<int> SimilarityWindow() const;

  private:
    static bool IsSize(int size) { return size >= 1 && size <= Sizes; }

    std::array<bool, Sizes> m_sizeBoxes = {};
    std::array<bool, Sizes> m_sizeFlags = {};
    bool m_oddsRange = false;
    std::string m_lowerOdds = "1";
    std::string m_upperOdds = "9999";
    bool m_consecutive = false;
    int m_similarity = 0;
    std::string m_keepEvery = "1";
    std::string m_window = "1";
};

} // namespace zeph
