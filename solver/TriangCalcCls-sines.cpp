// Law of sines: one side with two angles, and two sides with an opposite angle (the ambiguous case).
#include <talmeo/solver/TriangCalcCls.h>

#include <talmeo/trig/NumberText.h>
#include <talmeo/trig/TrigCls.h>

#include <cmath>
#include <limits>

namespace talmeo {

namespace {

// std::sin of the last angle asked for, worked out again only for another angle.
class SineOfLast {
public:
    double operator()(double Angle) {
        if (!(Angle == LastAngle && std::signbit(Angle) == std::signbit(LastAngle))) {
            LastAngle = Angle;
            LastSine = std::sin(Angle);
        }
        return LastSine;
    }

private:
    double LastAngle = std::numeric_limits<double>::quiet_NaN();
    double LastSine = 0;
};

} // namespace

bool TriangCalcCls::SeniPerLato(double NewAng1, double NewAng2, double NewLato1, double& RetLato2,
                                double& RetLato3, double& RetAng3, double& RetSuperf, double& RetPerim) {
    if (!(NewAng1 > 0 && NewAng2 > 0 && NewAng1 + NewAng2 < TalmeoPi))
        return false;
    // The searches call this many times over with one angle fixed: its sine is kept from the last call
    // (the same value std::sin gives, so every result is the same).
    thread_local SineOfLast FirstSine;
    thread_local SineOfLast SecondSine;
    const double Ratio = NewLato1 / FirstSine(NewAng1); // the law of sines' common ratio
    RetLato2 = Ratio * SecondSine(NewAng2);
    RetAng3 = (TalmeoPi - NewAng1) - NewAng2;
    const double SineAng3 = std::sin(RetAng3);
    RetLato3 = Ratio * SineAng3;
    RetSuperf = ((NewLato1 * RetLato2) * SineAng3) / 2; // Superf2Lat1Ang(NewLato1, RetLato2, RetAng3)
    if (RetSuperf > 0) {
        RetPerim = NewLato1 + RetLato2 + RetLato3;
        return true;
    }
    return false;
}

bool TriangCalcCls::DueAngLatoComp(double NewAng1, double NewAng2, double NewLato3, double& RetLato1,
                                   double& RetLato2, double& RetAng3, double& RetSuperf, double& RetPerim) {
    if (!(NewAng1 > 0 && NewAng2 > 0 && NewAng1 + NewAng2 < TalmeoPi && NewLato3 > 0))
        return false;
    RetAng3 = (TalmeoPi - NewAng1) - NewAng2;
    double FirstAngleAgain = 0; // NewAng1 up to rounding; the given one stands
    return SeniPerLato(RetAng3, NewAng2, NewLato3, RetLato2, RetLato1, FirstAngleAgain, RetSuperf, RetPerim);
}

bool TriangCalcCls::SeniPerAngoloUno(double NewLato1, double NewLato2, double NewAng1, double& RetAng2,
                                     double& RetAng3, double& RetLato3, double& RetSuperf, double& RetPerim) {
    // The library's arcsine: a quotient a hair above 1 from rounding still gives a right angle.
    const double SinA = std::sin(NewAng1);
    RetAng2 = LibraryAsn(NewLato2 * SinA / NewLato1);
    RetAng3 = TalmeoPi - (NewAng1 + RetAng2);
    RetLato3 = (NewLato1 / SinA) * std::sin(RetAng3);
    RetSuperf = Superf2Lat1Ang(NewLato1, NewLato2, RetAng3);
    if (RetSuperf > 0) {
        RetPerim = NewLato1 + NewLato2 + RetLato3;
        return true;
    }
    return false;
}

std::int16_t TriangCalcCls::SeniPerAngolo(double NewLato1, double NewLato2, double NewAng1, double& RetAng2,
                                          double& RetAng3, double& RetLato3, double& RetSuperf,
                                          double& RetPerim, double& RetAng2B, double& RetAng3B,
                                          double& RetLato3B, double& RetSuperfB, double& RetPerimB) {
    if (NewLato1 >= NewLato2) {
        // The side opposite the angle is not the shorter: at most one triangle. Equal sides need an
        // acute angle (the base angles of an isosceles triangle).
        const double Limit = NewLato1 == NewLato2 ? RightAngle : TalmeoPi;
        if (!(NewAng1 < Limit))
            return 0;
        return SeniPerAngoloUno(NewLato1, NewLato2, NewAng1, RetAng2, RetAng3, RetLato3, RetSuperf, RetPerim)
                   ? std::int16_t{-1}
                   : std::int16_t{0};
    }
    // The limit angle: the largest angle opposite NewLato1 that still reaches the other side.
    double LimitAngle = 0;
    double LimitPerim = 0;
    if (!SeniPerAngoloUno(NewLato2, NewLato1, RightAngle, LimitAngle, RetAng3, RetLato3, RetSuperf,
                          LimitPerim))
        return 0;
    if (EqualAt15Digits(LimitAngle, NewAng1)) {
        // Right-angled at the vertex opposite NewLato2; the limit angle itself is used.
        return SeniPerAngoloUno(NewLato1, NewLato2, LimitAngle, RetAng2, RetAng3, RetLato3, RetSuperf,
                                RetPerim)
                   ? std::int16_t{-1}
                   : std::int16_t{0};
    }
    if (!(NewAng1 < LimitAngle))
        return 0;
    if (!SeniPerAngoloUno(NewLato1, NewLato2, NewAng1, RetAng2, RetAng3, RetLato3, RetSuperf, RetPerim))
        return 0;
    // The second triangle takes the obtuse solution for the angle opposite NewLato2.
    RetAng2B = TalmeoPi - RetAng2;
    RetAng3B = (TalmeoPi - NewAng1) - RetAng2B;
    double FirstAngleB = 0;
    double SecondAngleB = 0;
    return Talmeo2Lat1AngComp(NewLato1, NewLato2, RetAng3B, FirstAngleB, SecondAngleB, RetLato3B, RetSuperfB,
                              RetPerimB)
               ? std::int16_t{2}
               : std::int16_t{1};
}

} // namespace talmeo
