#pragma once
// TriangCalcCls: the triangle solver.
//
// How data flows through it: the document window (or talmeo-cli) hands one element at a time to
// CalcWithThis. The element joins the queue of the three most recent given elements (TrigCoda). Once three
// different elements are queued, CalcFromCoda copies their values into the first result set (Item), builds
// the case key (bit Id-1 set for each given element), and calls the handler of that key from the dispatch
// table. The handler calls the case's solving routine and stores its outputs into Item (and ItemB for a
// second triangle). The acceptance check then turns the case result into the outcome code (0 none, 1 first
// set, 2 second set only, 3 both) and records area and perimeter of the accepted sets. Result sets are
// never cleared: each calculation overwrites what its case computes.

#include "solver/TrigCoda.h"
#include "solver/TrigItemCls.h"

#include <array>
#include <cstdint>

namespace talmeo {

// The three angle ids of a case, in the order the dispatch table gives them; sides x, y, z are the
// sides opposite them (x = X - 3, ...).
struct CaseAngles {
    std::int16_t X;
    std::int16_t Y;
    std::int16_t Z;
};

class TriangCalcCls {
public:
    TriangCalcCls();

    // ---- Front -------------------------------------------------------------------------------
    // Gives one element (angles in radians) worked in unit NewAngTyp (0..3, else the program stops).
    // Returns -1 until three different elements are given, then 0 (none/non-positive value), 1, 2 or 3.
    std::int16_t CalcWithThis(const TrigItemCls& NewItem, std::int16_t NewAngTyp);

    // Element NumOfItem (1..8) of the first / second result set.
    TrigItemCls& GetItem(std::int16_t NumOfItem);
    TrigItemCls& GetItemB(std::int16_t NumOfItem);
    double GetSuperf() const { return Superf; }
    double GetPerim() const { return Perim; }
    double GetSuperfB() const { return SuperfB; }
    double GetPerimB() const { return PerimB; }
    // The record in queue slot NumOfItem (1..3).
    TrigItemCls& GetCodaItem(std::int16_t NumOfItem);
    bool GetCalcFlag() const { return CalcFlag; }

    // ---- Public solving routines (law of cosines, law of sines) ---------------------------------

    // ---- Angle utilities (the solver's own copies) ---------------------------------------------

private:
    std::int16_t CalcFromCoda();
    // Mirror rule of the families fixed only up to exchanging y/z with Y/Z: fills ItemB with the mirror
    // image unless Y / Z is exactly 1. Returns the case result, 2 or 1.
    std::int16_t ApplyMirrorRule(const CaseAngles& K, bool RecomputePerimeter);

    // Case handlers: each calls its family's routine, stores its outputs and returns the case result.
    std::int16_t CaseTreLati(const CaseAngles& K);
    std::int16_t CaseDueLatiAngComp(const CaseAngles& K);
    std::int16_t CaseLatoAngOppAng(const CaseAngles& K);
    std::int16_t CaseLatoDueAngAdiac(const CaseAngles& K);
    std::int16_t CaseDueLatiAngOpp(const CaseAngles& K);
    std::int16_t CaseSuperf2Lati(const CaseAngles& K);
    std::int16_t CaseSuperfLatoAngAdiac(const CaseAngles& K);
    std::int16_t CaseSuperfLatoAngOpp(const CaseAngles& K);
    std::int16_t CaseDueAngSuperf(const CaseAngles& K);
    std::int16_t CasePerim2Lati(const CaseAngles& K);
    std::int16_t CasePerimLatoAngOpp(const CaseAngles& K);
    std::int16_t CasePerimLatoAngAdiac(const CaseAngles& K);
    std::int16_t CaseDueAngPerim(const CaseAngles& K);
    std::int16_t CaseSuperfPerimLato(const CaseAngles& K);
    std::int16_t CaseSuperfPerimAng(const CaseAngles& K);

    // ---- Cases with the area (private routines) --------------------------------------------------

    // ---- Cases with the perimeter (private routines) -------------------------------------------

    // ---- Cases with both area and perimeter (private routines) ----------------------------------

    std::array<TrigItemCls, 9> Item;  // index 0 unused
    std::array<TrigItemCls, 9> ItemB; // index 0 unused
    TrigCoda Coda;
    double Superf = 0;
    double Perim = 0;
    double SuperfB = 0;
    double PerimB = 0;
    std::int16_t AngTyp = 0;
    bool CalcFlag = false;
};

} // namespace talmeo
