#pragma once
// The bisection shared by the solver's three searches (the area with a side and its opposite angle, the
// perimeter with a side and its opposite angle, the perimeter with a side and an angle at one end).
//
// How data flows through it: the search hands in the target (the given area or perimeter), the bounds of
// the angle it varies, and a pass that builds the model triangle at one angle and measures it. Each pass
// takes the midpoint of the bounds; a measured value below the target moves the lower bound up, one above
// moves the upper bound down. The search ends when two successive measured values agree at 15 digits, or
// when the midpoint stops moving (the bounds have met, or the measure underflows): the pass's own outputs
// then hold the values of the last pass. These two stop rules are the only ones: an iteration cap or an
// interval-width test would change results.

#include <talmeo/trig/NumberText.h>

namespace talmeo {

// What one pass of a search found.
struct BisectionPass {
    bool Abort = false;    // the search gives up (the caller answers false)
    bool Measured = false; // Value measures the model triangle; otherwise the bounds stay put
    double Value = 0;      // the measured value, remembered for the next pass's comparison either way
};

// How far a search went, for a caller that retraces it (the worked solutions): the passes made and the
// bounds whose midpoint the last pass took.
struct BisectionTrace {
    long Passes = 0;
    double Lo = 0;
    double Hi = 0;
};

// Bisects the angle in [Lo, Hi]; Pass(Angle) measures the model at Angle. Returns false when a pass
// aborted. Angle holds the angle of the last pass; Trace, when given, how the search went.
template <class PassFn>
bool Bisect(double Target, double Lo, double Hi, double& Angle, PassFn&& Pass,
            BisectionTrace* Trace = nullptr) {
    double Previous = Target;
    Angle = 0;
    for (bool First = true;; First = false) {
        const double Mid = Lo + (Hi - Lo) / 2;
        // A midpoint that no longer moves would repeat this pass for ever: its values are the last pass's.
        if (!First && Mid == Angle)
            return true;
        Angle = Mid;
        if (Trace != nullptr) {
            ++Trace->Passes;
            Trace->Lo = Lo;
            Trace->Hi = Hi;
        }
        const BisectionPass Result = Pass(Angle);
        if (Result.Abort)
            return false;
        if (Result.Measured) {
            if (EqualAt15Digits(Previous, Result.Value))
                return true;
            // Either bound moves (neither for a value that is not a number), chosen without a branch: the
            // side changes from pass to pass as a coin would.
            const bool Below = Result.Value < Target;
            const bool Above = Result.Value > Target;
            Lo = Below ? Angle : Lo;
            Hi = Above ? Angle : Hi;
        }
        Previous = Result.Value;
    }
}

} // namespace talmeo
