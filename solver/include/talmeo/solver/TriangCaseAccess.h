#pragma once
// The reasons and the worked solutions reach the solver's dispatch table and private routines through
// this one friend, so that they use the very expressions the solver evaluates. Internal to solver/.

#include <talmeo/solver/TriangCalcCls.h>
#include <talmeo/solver/TriangleCase.h>

namespace talmeo {

struct TriangCaseAccess {
    // The family and angles of Key from the dispatch table; false for a key outside it.
    static bool Lookup(std::int16_t Key, CaseFamily& Family, CaseAngles& Angles);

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
    static double LibraryAsn(const TriangCalcCls& S, double v) { return S.LibraryAsn(v); }
    static bool SeniPerAngoloUno(TriangCalcCls& S, double a, double b, double A, double& A2, double& A3,
                                 double& L3, double& Superf, double& Perim) {
        return S.SeniPerAngoloUno(a, b, A, A2, A3, L3, Superf, Perim);
    }
};

} // namespace talmeo
