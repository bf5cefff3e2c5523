// frmDocument: the outcome circle and the triangle drawn inscribed in it.
#include "document/frmDocument.h"
#include "drawing/TriangleFigure.h"
#include "trig/Check.h"

#include <QThread>

#include <algorithm>

namespace talmeo {

namespace {
constexpr double CircleRadius = OutcomeCircleRadius;
constexpr std::uint32_t Red = FailureCircle.Color;
constexpr std::uint32_t Green = FirstOfTwoCircle.Color;
constexpr std::uint32_t Black = OneTriangleCircle.Color;
} // namespace

void frmDocument::OutError() {
    for (std::size_t Side = 0; Side < 3; ++Side) {
        const FigureSegment& Segment = FailureSides[Side];
        Line1[Side + 1]->Move(Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y);
    }
    FlashCircle("01", Red);
}

void frmDocument::VisTriang1() {
    const Outcome Result = Problem().LastOutcome();
    if (Result == Outcome::BothSets && Check2->Value() == 0)
        FlashCircle("01", Green);
    else if (Result == Outcome::FirstSet)
        FlashCircle("10", Black);
    DrawTriangle(1);
}

void frmDocument::VisTriang2() {
    FlashCircle("10", Black);
    DrawTriangle(2);
}

double frmDocument::MinDouble(double NewValue1, double NewValue2) const {
    return std::min(NewValue1, NewValue2); // NewValue2 only when it is the smaller
}

double frmDocument::ConcGraf(double NewLato, double Raggio) const {
    return NewLato / Raggio * 15000;
}

void frmDocument::FlashCircle(std::string_view Pattern, std::uint32_t Color) {
    TALMEO_CHECK(Pattern == "10" || Pattern == "01", "a flash pattern is \"10\" or \"01\"");
    const int FirstWidth = Pattern == "10" ? 5 : 1;
    const int SecondWidth = Pattern == "10" ? 1 : 5;
    Picture1->Cls();
    Picture1->DrawWidth = FirstWidth;
    Picture1->Circle(0, 0, CircleRadius, Color);
    // The flash blocks the window on purpose: no other event is handled until it is over. A window that
    // is not on screen yet (the creation sequence solves before the caller shows it) has nothing to flash.
    Picture1->Refresh();
    if (FlashPause.count() > 0 && Picture1->isVisible())
        QThread::msleep(static_cast<unsigned long>(FlashPause.count()));
    Picture1->Cls();
    Picture1->DrawWidth = SecondWidth;
    Picture1->Circle(0, 0, CircleRadius, Color);
}

void frmDocument::DrawTriangle(int Set) {
    TALMEO_CHECK(Set == 1 || Set == 2, "a result set is 1 or 2");
    Picture1->DrawWidth = ArcWidth;
    // The figure works on the solver's own records: a right angle at B rewrites Beta of the set.
    const TriangleFigure Figure = MakeTriangleFigure(Problem().Solver(), Trig(), Set);
    for (std::size_t Side = 0; Side < 3; ++Side) {
        const FigureSegment& Segment = Figure.Sides[Side];
        Line1[Side + 1]->Move(Segment.From.X, Segment.From.Y, Segment.To.X, Segment.To.Y);
        const FigureArc& Arc = Figure.Arcs[Side];
        Picture1->Arc(Arc.Centre.X, Arc.Centre.Y, Arc.Radius, Arc.Color, Arc.StartAngle, Arc.EndAngle);
    }
}

} // namespace talmeo
