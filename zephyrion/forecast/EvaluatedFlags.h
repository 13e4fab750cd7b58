#pragma once

#include <array>

namespace zeph {

// `EvaluatedFlags`: one flag per match code 0..666, set once the match has been evaluated in the
// current forecast run. Codes outside the table read as not evaluated and are never set.
class EvaluatedFlags {
  public:
    static constexpr int Size = 667;

    void Clear() { m_flags.fill(false); }
    bool IsSet(int code) const { return IsCode(code) && m_flags[static_cast<std::size_t>(code)]; }
    void Set(int code) {
        if (IsCode(code)) {
            m_flags[static_cast<std::size_t>(code)] = true;
        }
    }

  private:
    static bool IsCode(int code) { return code >= 0 && code < Size; }

    std::array<bool, Size> m_flags{};
};

} // namespace zeph
