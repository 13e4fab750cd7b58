#pragma once

namespace zeph {

struct RowEvaluation;

// The window's side of a forecast run: it is told where the run is and lets pending window
// messages run at the run's progress points (where "Ακύρωση" can set the cancel flag).
class ForecastObserver {
  public:
    virtual ~ForecastObserver() = default;
    // The run moves the grid's current row (1 = first match).
    virtual void MakeCurrent(int /*row*/) {}
    // Pending window messages run here.
    virtual void ProcessEvents() {}
    // A row was evaluated: show its texts and repaint.
    virtual void Evaluated(int /*row*/, const RowEvaluation& /*evaluation*/) {}
};

} // namespace zeph
