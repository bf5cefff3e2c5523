#pragma once
// The reasons, the worked solutions and the solver's tests reach the dispatch table and the private
// routines through this one friend, so that they use the very expressions the solver evaluates. Internal
// to solver/: not installed.

#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleCase.h>

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace talmeo {

struct TriangCaseAccess {
    // The family and angles of Key from the dispatch table; false for a key outside it.
    static bool Lookup(std::int16_t Key, CaseFamily& Family, CaseAngles& Angles);
    // The case keys of the dispatch table, in increasing order (55 keys; the three angles are not one).
    static std::vector<std::int16_t> CaseKeys();

    // ---- For the tests: the dispatcher with keys no queue can build, and the steps after it ----------
    static std::int16_t Dispatch(TriangCalcCls& S, std::int16_t Key) { return S.Dispatch(Key); }
    static Outcome Accept(TriangCalcCls& S, std::int16_t CaseResult) { return S.Accept(CaseResult); }
    static std::int16_t ApplyMirrorRule(TriangCalcCls& S, const CaseAngles& K, bool RecomputePerimeter) {
        return S.ApplyMirrorRule(K, RecomputePerimeter);
    }
    // Notes a route for result set Set (1 or 2), as the solver notes the one it took.
    static void SetRoute(TriangCalcCls& S, int Set, RouteNote Note) {
        (Set == 2 ? S.RouteSecond : S.RouteFirst) = Note;
    }
    static double StudySuperf2Lat1AngComp(TriangCalcCls& S, AngleUnit Unit, double X, double Y, double Z,
                                          std::string& Text) {
        return S.StudySuperf2Lat1AngComp(Unit, X, Y, Z, Text);
    }
    static bool StudyTreLati(TriangCalcCls& S, AngleUnit Unit, std::array<TrigItemCls, 9>& Items,
                             std::string& Text) {
        return S.StudyTreLati(Unit, Items, Text);
    }

    static bool NeperoTreLati(TriangCalcCls& S, double a, double b, double c, double& A1, double& A2,
                              double& A3, double& Superf) {
        return S.NeperoTreLati(a, b, c, A1, A2, A3, Superf);
    }
    static double SuperfTreLati(const TriangCalcCls& S, double a, double b, double c) {
        return S.SuperfTreLati(a, b, c);
    }
    static double Superf2Lat1Ang(const TriangCalcCls& S, double a, double b, double angle) {
        return S.Superf2Lat1Ang(a, b, angle);
    }
    static bool SeniPerAngoloUno(TriangCalcCls& S, double a, double b, double A, double& A2, double& A3,
                                 double& L3, double& Superf, double& Perim) {
        return S.SeniPerAngoloUno(a, b, A, A2, A3, L3, Superf, Perim);
    }
};

} // namespace talmeo
