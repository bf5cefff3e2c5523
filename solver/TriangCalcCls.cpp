// The solver's front: CalcWithThis, the case key, the dispatch table, the acceptance check and the
// mirror rule. The case handlers of the law of cosines and the law of sines live here too; the families
// with the area and the perimeter have their own files.
#include <talmeo/solver/TriangCalcCls.h>

#include <talmeo/solver/AccurateSolve.h>
#include <talmeo/solver/TriangCaseAccess.h>

#include <talmeo/trig/Check.h>
#include <talmeo/trig/TrigCls.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <limits>
#include <string_view>

namespace talmeo {

namespace {

std::size_t At(std::int16_t Id) {
    return static_cast<std::size_t>(Id);
}

// The sine of an angle of the result sets, taken from its supplement when it is obtuse: an angle close to
// the solver's half turn keeps the digits of its supplement only that way.
double SineOfSetAngle(double Angle) {
    return Angle > RightAngle ? std::sin(TalmeoPi - Angle) : std::sin(Angle);
}

// Half-to-even rounding to two decimal places (the acceptance check's precision).
double RoundTwoPlaces(double Value) {
    const double Scaled = Value * 100;
    if (!std::isfinite(Scaled))
        return Value;
    return std::nearbyint(Scaled) / 100;
}

} // namespace

// ---- Dispatch table ------------------------------------------------------------------------------
// Each key (bit Id-1 set for each given element) maps to the angle ids X, Y, Z of its case and to the
// handler of its family. Keys without an entry (the three angles, 56, among them) cannot arise.

struct TriangCalcCls::DispatchEntry {
    CaseAngles Angles;
    CaseHandler Handler;
    CaseFamily Family;
};

namespace {
struct KeyEntry {
    std::int16_t Key;
    ElementId X, Y, Z;
};
} // namespace

const std::array<TriangCalcCls::DispatchEntry, 256>& TriangCalcCls::DispatchTable() {
    static const std::array<DispatchEntry, 256> Table = [] {
        std::array<DispatchEntry, 256> t{};
        const auto Add = [&t](CaseFamily Family, CaseHandler Handler, std::initializer_list<KeyEntry> Keys) {
            for (const KeyEntry& k : Keys) {
                const auto At = static_cast<std::size_t>(k.Key);
                TALMEO_CHECK(At < t.size() && t[At].Handler == nullptr, "case key listed twice");
                t[At] = DispatchEntry{CaseAngles{k.X, k.Y, k.Z}, Handler, Family};
            }
        };
        using enum ElementId;
        // Sides and angles only.
        Add(CaseFamily::TreLati, &TriangCalcCls::CaseTreLati, {{CaseKey(a, b, c), Alfa, Beta, Gamma}});
        Add(CaseFamily::DueLatiAngComp, &TriangCalcCls::CaseDueLatiAngComp,
            {{CaseKey(b, c, Alfa), Gamma, Beta, Alfa},
             {CaseKey(a, c, Beta), Alfa, Gamma, Beta},
             {CaseKey(a, b, Gamma), Beta, Alfa, Gamma}});
        Add(CaseFamily::LatoAngOppAng, &TriangCalcCls::CaseLatoAngOppAng,
            {{CaseKey(a, Alfa, Beta), Alfa, Beta, Gamma},
             {CaseKey(b, Alfa, Beta), Beta, Alfa, Gamma},
             {CaseKey(a, Alfa, Gamma), Alfa, Gamma, Beta},
             {CaseKey(c, Alfa, Gamma), Gamma, Alfa, Beta},
             {CaseKey(b, Beta, Gamma), Beta, Gamma, Alfa},
             {CaseKey(c, Beta, Gamma), Gamma, Beta, Alfa}});
        Add(CaseFamily::LatoDueAngAdiac, &TriangCalcCls::CaseLatoDueAngAdiac,
            {{CaseKey(c, Alfa, Beta), Gamma, Alfa, Beta},
             {CaseKey(b, Alfa, Gamma), Beta, Alfa, Gamma},
             {CaseKey(a, Beta, Gamma), Alfa, Beta, Gamma}});
        Add(CaseFamily::DueLatiAngOpp, &TriangCalcCls::CaseDueLatiAngOpp,
            {{CaseKey(a, b, Alfa), Alfa, Beta, Gamma},
             {CaseKey(a, c, Alfa), Alfa, Gamma, Beta},
             {CaseKey(a, b, Beta), Beta, Alfa, Gamma},
             {CaseKey(b, c, Beta), Beta, Gamma, Alfa},
             {CaseKey(a, c, Gamma), Gamma, Alfa, Beta},
             {CaseKey(b, c, Gamma), Gamma, Beta, Alfa}});
        // With the area.
        Add(CaseFamily::Superf2Lati, &TriangCalcCls::CaseSuperf2Lati,
            {{CaseKey(a, b, Area), Alfa, Beta, Gamma},
             {CaseKey(a, c, Area), Alfa, Gamma, Beta},
             {CaseKey(b, c, Area), Beta, Gamma, Alfa}});
        Add(CaseFamily::SuperfLatoAngAdiac, &TriangCalcCls::CaseSuperfLatoAngAdiac,
            {{CaseKey(b, Alfa, Area), Gamma, Beta, Alfa},
             {CaseKey(c, Alfa, Area), Beta, Gamma, Alfa},
             {CaseKey(a, Beta, Area), Gamma, Alfa, Beta},
             {CaseKey(c, Beta, Area), Alfa, Gamma, Beta},
             {CaseKey(a, Gamma, Area), Beta, Alfa, Gamma},
             {CaseKey(b, Gamma, Area), Alfa, Beta, Gamma}});
        Add(CaseFamily::SuperfLatoAngOpp, &TriangCalcCls::CaseSuperfLatoAngOpp,
            {{CaseKey(a, Alfa, Area), Alfa, Beta, Gamma},
             {CaseKey(b, Beta, Area), Beta, Alfa, Gamma},
             {CaseKey(c, Gamma, Area), Gamma, Alfa, Beta}});
        Add(CaseFamily::DueAngSuperf, &TriangCalcCls::CaseDueAngSuperf,
            {{CaseKey(Alfa, Beta, Area), Alfa, Beta, Gamma},
             {CaseKey(Alfa, Gamma, Area), Alfa, Gamma, Beta},
             {CaseKey(Beta, Gamma, Area), Beta, Gamma, Alfa}});
        // With the perimeter.
        Add(CaseFamily::Perim2Lati, &TriangCalcCls::CasePerim2Lati,
            {{CaseKey(a, b, Perimeter), Alfa, Beta, Gamma},
             {CaseKey(a, c, Perimeter), Alfa, Gamma, Beta},
             {CaseKey(b, c, Perimeter), Beta, Gamma, Alfa}});
        Add(CaseFamily::PerimLatoAngOpp, &TriangCalcCls::CasePerimLatoAngOpp,
            {{CaseKey(a, Alfa, Perimeter), Alfa, Beta, Gamma},
             {CaseKey(b, Beta, Perimeter), Beta, Alfa, Gamma},
             {CaseKey(c, Gamma, Perimeter), Gamma, Alfa, Beta}});
        Add(CaseFamily::PerimLatoAngAdiac, &TriangCalcCls::CasePerimLatoAngAdiac,
            {{CaseKey(b, Alfa, Perimeter), Beta, Alfa, Gamma},
             {CaseKey(c, Alfa, Perimeter), Gamma, Alfa, Beta},
             {CaseKey(a, Beta, Perimeter), Alfa, Beta, Gamma},
             {CaseKey(c, Beta, Perimeter), Gamma, Beta, Alfa},
             {CaseKey(a, Gamma, Perimeter), Alfa, Gamma, Beta},
             {CaseKey(b, Gamma, Perimeter), Beta, Gamma, Alfa}});
        Add(CaseFamily::DueAngPerim, &TriangCalcCls::CaseDueAngPerim,
            {{CaseKey(Alfa, Beta, Perimeter), Alfa, Beta, Gamma},
             {CaseKey(Alfa, Gamma, Perimeter), Alfa, Gamma, Beta},
             {CaseKey(Beta, Gamma, Perimeter), Beta, Gamma, Alfa}});
        // With both area and perimeter.
        Add(CaseFamily::SuperfPerimLato, &TriangCalcCls::CaseSuperfPerimLato,
            {{CaseKey(a, Area, Perimeter), Alfa, Beta, Gamma},
             {CaseKey(b, Area, Perimeter), Beta, Alfa, Gamma},
             {CaseKey(c, Area, Perimeter), Gamma, Alfa, Beta}});
        Add(CaseFamily::SuperfPerimAng, &TriangCalcCls::CaseSuperfPerimAng,
            {{CaseKey(Alfa, Area, Perimeter), Alfa, Beta, Gamma},
             {CaseKey(Beta, Area, Perimeter), Beta, Alfa, Gamma},
             {CaseKey(Gamma, Area, Perimeter), Gamma, Alfa, Beta}});
        return t;
    }();
    return Table;
}

std::vector<std::int16_t> TriangCaseAccess::CaseKeys() {
    std::vector<std::int16_t> Keys;
    const auto& Table = TriangCalcCls::DispatchTable();
    for (std::size_t k = 0; k < Table.size(); ++k)
        if (Table[k].Handler != nullptr)
            Keys.push_back(static_cast<std::int16_t>(k));
    return Keys;
}

// The family and angles of a key, for the reasons and the worked solutions (TriangleCase.h).
bool TriangCaseAccess::Lookup(std::int16_t Key, CaseFamily& Family, CaseAngles& Angles) {
    const auto& Table = TriangCalcCls::DispatchTable();
    if (Key <= 0 || static_cast<std::size_t>(Key) >= Table.size() ||
        Table[static_cast<std::size_t>(Key)].Handler == nullptr)
        return false;
    const auto& Entry = Table[static_cast<std::size_t>(Key)];
    Family = Entry.Family;
    Angles = Entry.Angles;
    return true;
}

// ---- Front ---------------------------------------------------------------------------------------

std::array<TrigItemCls, 9> TriangCalcCls::NamedElements() {
    // Built in place: a fresh solver per problem is the command line's and the benchmark's hot path.
    const auto Named = [](std::size_t k) {
        return TrigItemCls{0, std::string(ElementNames[k].Caption), ElementNames[k].Id};
    };
    return {TrigItemCls{0, std::string(), ElementId{}},
            Named(0),
            Named(1),
            Named(2),
            Named(3),
            Named(4),
            Named(5),
            Named(6),
            Named(7)};
}

TriangCalcCls::TriangCalcCls() = default;

Outcome TriangCalcCls::CalcWithThis(const TrigItemCls& NewItem, AngleUnit NewAngTyp) {
    TALMEO_CHECK(IsAngleUnit(NewAngTyp), "angle unit code outside 0..3");
    AngTyp = NewAngTyp;
    if (!(NewItem.Misura > 0))
        return Outcome::None; // the queue keeps the earlier value of this element
    Coda.InCoda(NewItem);
    if (!Coda.IsFull())
        return Outcome::InsufficientData;
    return CalcFromCoda();
}

TrigItemCls& TriangCalcCls::GetItem(ElementId NumOfItem) {
    return Item[ElementIndex(NumOfItem)];
}

const TrigItemCls& TriangCalcCls::GetItem(ElementId NumOfItem) const {
    return Item[ElementIndex(NumOfItem)];
}

TrigItemCls& TriangCalcCls::GetItemB(ElementId NumOfItem) {
    return ItemB[ElementIndex(NumOfItem)];
}

const TrigItemCls& TriangCalcCls::GetItemB(ElementId NumOfItem) const {
    return ItemB[ElementIndex(NumOfItem)];
}

TrigItemCls& TriangCalcCls::GetCodaItem(std::int16_t NumOfItem) {
    return Coda.GetItem(NumOfItem);
}

const TrigItemCls& TriangCalcCls::GetCodaItem(std::int16_t NumOfItem) const {
    return Coda.GetItem(NumOfItem);
}

Outcome TriangCalcCls::CalcFromCoda() {
    if (!Coda.IsFull())
        return Outcome::InsufficientData;
    std::int16_t Key = 0;
    int Given = 0;
    for (std::int32_t i = Coda.ItemFirst(); i <= Coda.ItemLast() && Given < 3; ++i) {
        for (std::int32_t n = Coda.CodaFirst(); n <= Coda.CodaLast(); ++n) {
            const TrigItemCls& Queued = Coda.GetItem(static_cast<std::int16_t>(n));
            if (ElementCode(Queued.Id) == i && Queued.Misura > 0) {
                Item[static_cast<std::size_t>(i)].Misura = Queued.Misura;
                Key = static_cast<std::int16_t>(Key | CaseKeyBit(static_cast<ElementId>(i)));
                ++Given;
                break;
            }
        }
    }
    std::int16_t CaseResult = Dispatch(Key);
    TALMEO_CHECK(CaseResult >= 0 && CaseResult <= 2, "case result outside 0..2");
    bool FirstOk = CaseResult != 0 && AcceptResultSet(Item);
    bool SecondOk = CaseResult == 2 && AcceptResultSet(ItemB);
    if (MendInaccurate(Key, CaseResult, FirstOk, SecondOk)) {
        FirstOk = CaseResult != 0 && AcceptAccurateSet(Item, RouteFirst);
        SecondOk = CaseResult == 2 && AcceptAccurateSet(ItemB, RouteSecond);
    }
    return RecordAccepted(FirstOk, SecondOk);
}

std::int16_t TriangCalcCls::Dispatch(std::int16_t Key) {
    const auto& Table = DispatchTable();
    TALMEO_CHECK(Key >= 0 && static_cast<std::size_t>(Key) < Table.size() &&
                     Table[At(Key)].Handler != nullptr,
                 "case key outside the dispatch table");
    const DispatchEntry& Entry = Table[At(Key)];
    return (this->*Entry.Handler)(Entry.Angles);
}

// ---- Acceptance ----------------------------------------------------------------------------------

bool TriangCalcCls::IsTriangLati(double NewLato1, double NewLato2, double NewLato3) {
    return NewLato1 < NewLato2 + NewLato3 && NewLato2 < NewLato1 + NewLato3 && NewLato3 < NewLato1 + NewLato2;
}

bool TriangCalcCls::IsTriangAngoli(double NewAng1, double NewAng2, double NewAng3) {
    return RoundTwoPlaces(NewAng1 + NewAng2 + NewAng3) == RoundTwoPlaces(TalmeoPi);
}

bool TriangCalcCls::AcceptResultSet(const std::array<TrigItemCls, 9>& Set) const {
    return AcceptSet(Set, true);
}

bool TriangCalcCls::AcceptSet(const std::array<TrigItemCls, 9>& Set, bool StrictSides) const {
    for (std::size_t k = 1; k <= 6; ++k)
        if (!(Set[k].Misura > 0))
            return false;
    const double a = Set[1].Misura, b = Set[2].Misura, c = Set[3].Misura;
    const double Alfa = Set[4].Misura, Beta = Set[5].Misura, Gamma = Set[6].Misura;
    const double RatioB = b / SineOfSetAngle(Beta); // the same value in both quotients
    const double q1 = (a / SineOfSetAngle(Alfa)) / RatioB;
    const double q2 = RatioB / (c / SineOfSetAngle(Gamma));
    // A quotient that is not a number (sides beyond the double range) never matches.
    if (!(RoundTwoPlaces(q1) == RoundTwoPlaces(q2)))
        return false;
    if (!((!StrictSides || IsTriangLati(a, b, c)) && IsTriangAngoli(Alfa, Beta, Gamma)))
        return false;
    // A triangle whose area or perimeter lies beyond the double range cannot be shown or used: a set that
    // would report an infinity is not accepted. Nor is one with a value below the normal range: such a
    // double holds only a few significant digits, so its number text would be mostly noise.
    for (std::size_t k = 1; k <= 8; ++k)
        if (!(std::fabs(Set[k].Misura) >= std::numeric_limits<double>::min()))
            return false;
    return std::isfinite(Set[7].Misura) && std::isfinite(Set[8].Misura) && std::isfinite(a + b + c);
}

// A set that the accurate route wrote or mended holds the accurate triangle. When it passes every test
// but the strict triangle inequality, the triangle exists and is only so flat that its sides, rounded to
// doubles, look aligned (one of them equals the sum of the other two): it is accepted, and its note says so.
bool TriangCalcCls::AcceptAccurateSet(const std::array<TrigItemCls, 9>& Set, RouteNote& Note) const {
    if (AcceptResultSet(Set))
        return true;
    if (Note.Route != SolveRoute::Accurate || !AcceptSet(Set, false))
        return false;
    Note.SidesLookAligned = true;
    return true;
}

Outcome TriangCalcCls::Accept(std::int16_t CaseResult) {
    TALMEO_CHECK(CaseResult >= 0 && CaseResult <= 2, "case result outside 0..2");
    return RecordAccepted(CaseResult != 0 && AcceptResultSet(Item),
                          CaseResult == 2 && AcceptResultSet(ItemB));
}

Outcome TriangCalcCls::RecordAccepted(bool FirstOk, bool SecondOk) {
    if (FirstOk) {
        Superf = Item[7].Misura;
        Perim = Item[1].Misura + Item[2].Misura + Item[3].Misura;
    }
    if (SecondOk) {
        SuperfB = ItemB[7].Misura;
        PerimB = ItemB[1].Misura + ItemB[2].Misura + ItemB[3].Misura;
    }
    if (FirstOk && SecondOk)
        return Outcome::BothSets;
    if (FirstOk)
        return Outcome::FirstSet;
    if (SecondOk)
        return Outcome::SecondSetOnly;
    return Outcome::None;
}

// ---- The accurate route ---------------------------------------------------------------------------
// The classical routines lose digits for needle-like and very obtuse triangles and for lengths far from 1,
// and may then refuse a triangle that exists. A cheap look at the case's data and results (no triangle, a
// set refused, an angle outside the family's limits of ClassicalAccuracyLimits, a length far from 1) tells
// when that can have happened; the case is then solved again accurately (AccurateSolve.h). Each value of a
// result set that agrees with the accurate one to within KeepTolerance stands as the classical routine
// computed it, bit for bit; any other value is replaced by the accurate one. A set that the classical
// routines left unfilled or that fails the acceptance check is written whole from the accurate solution. The
// acceptance check then runs on the values kept.

namespace {

// Below this angle (radians), or this close to a half turn, a triangle is called needle-like or very
// obtuse when the accurate route gives the reason for its values.
constexpr double ThinShape = 0.1;
// Relative agreement with the accurate value under which a classical value is kept: well inside the
// 1e-12 the results promise (the properties combine several values), well outside the few units in the
// last place by which the classical routines and the system's pi move ordinary results.
constexpr double KeepTolerance = 1e-13;

bool CloseEnough(double Kept, double Accurate) {
    return std::fabs(Kept - Accurate) <= KeepTolerance * std::fabs(Accurate);
}

// Whether a result set computed by the classical routines may have lost digits to its shape or scale.
bool LooksThin(const std::array<TrigItemCls, 9>& Set, const ClassicalLimits& Limits) {
    const double Flat = TalmeoPi - Limits.Obtuse;
    const double A = Set[4].Misura, B = Set[5].Misura, C = Set[6].Misura;
    const bool Thin =
        (A < Limits.Thin) | (B < Limits.Thin) | (C < Limits.Thin) | (A > Flat) | (B > Flat) | (C > Flat);
    return Thin || IsExtremeValue(1, Set[1].Misura) || IsExtremeValue(2, Set[2].Misura) ||
           IsExtremeValue(3, Set[3].Misura) || IsExtremeValue(7, Set[7].Misura) ||
           IsExtremeValue(8, Set[8].Misura);
}

bool IsMirrorFamily(CaseFamily Family) {
    return Family == CaseFamily::SuperfLatoAngOpp || Family == CaseFamily::PerimLatoAngOpp ||
           Family == CaseFamily::SuperfPerimLato || Family == CaseFamily::SuperfPerimAng;
}

AccuracyCause CauseOf(const AccurateSolution& Solution) {
    if (Solution.ExtremeScale)
        return AccuracyCause::ExtremeScale;
    if (Solution.LargestSupplement < ThinShape)
        return AccuracyCause::VeryObtuse;
    if (Solution.SmallestAngle < ThinShape)
        return AccuracyCause::NeedleLike;
    return AccuracyCause::Precision;
}

// Mends Set with the accurate values: value by value where the set passed the acceptance check, whole
// otherwise. True when a value changed, and always for a set written whole: such a set may still hold
// the results of an earlier problem (a failed case leaves them), which must not pass for this problem's
// classical answer even when they agree with the accurate one bit for bit.
bool MendSet(std::array<TrigItemCls, 9>& Set, bool Accepted, const AccurateValues& Accurate) {
    if (!Accepted) {
        for (std::size_t id = 1; id <= 8; ++id)
            Set[id].Misura = Accurate[id];
        return true;
    }
    bool Changed = false;
    for (std::size_t id = 1; id <= 8; ++id) {
        if (!CloseEnough(Set[id].Misura, Accurate[id])) {
            Set[id].Misura = Accurate[id];
            Changed = true;
        }
    }
    return Changed;
}

} // namespace

bool TriangCalcCls::MendInaccurate(std::int16_t Key, std::int16_t& CaseResult, bool Ok1, bool Ok2) {
    RouteFirst = {};
    RouteSecond = {};
    CaseFamily Family = CaseFamily::TreLati;
    CaseAngles K;
    if (!TriangCaseAccess::Lookup(Key, Family, K))
        return false;
    // A family that can have two triangles, answered with one: the second may have been lost. Two sides
    // and the angle opposite one of them have a second triangle only when that angle is acute and its
    // side the shorter one (up to rounding); otherwise one triangle is all there is.
    const bool SecondPossible =
        Family != CaseFamily::DueLatiAngOpp ||
        (Item[At(K.X)].Misura < RightAngle && Item[At(K.x)].Misura < Item[At(K.y)].Misura * (1 + 1e-12));
    const bool MaybeTwo = CaseResult == 1 && SecondPossible &&
                          (Family == CaseFamily::DueLatiAngOpp || Family == CaseFamily::Superf2Lati);
    // No triangle, or a set refused, is always looked at again. A set that passed holds the given values,
    // so its scale test covers theirs.
    const ClassicalLimits Limits = ClassicalAccuracyLimits(Family);
    const bool Suspect = !Ok1 || (CaseResult == 2 && !Ok2) || MaybeTwo || LooksThin(Item, Limits) ||
                         (Ok2 && LooksThin(ItemB, Limits));
    if (!Suspect)
        return false;
    std::array<double, 9> Given{};
    for (std::size_t id = 1; id <= 8; ++id)
        if ((Key >> (id - 1)) & 1)
            Given[id] = Item[id].Misura;
    const AccurateSolution Accurate = SolveAccurately(Family, K, Given);
    if (Accurate.Count == 0)
        return false; // no triangle in exact arithmetic either: the classical answer stands
    const RouteNote Note{SolveRoute::Accurate, CauseOf(Accurate)};
    if (IsMirrorFamily(Family)) {
        if (!MendSet(Item, Ok1, Accurate.Sets[0]))
            return false;
        RouteFirst = Note;
        CaseResult = ApplyMirrorRule(K, Family == CaseFamily::SuperfLatoAngOpp);
        if (CaseResult == 2)
            RouteSecond = Note;
        return true;
    }
    if (MendSet(Item, Ok1, Accurate.Sets[0]))
        RouteFirst = Note;
    if (Accurate.Count == 2 && MendSet(ItemB, Ok2, Accurate.Sets[1]))
        RouteSecond = Note;
    CaseResult = std::max(CaseResult, Accurate.Count);
    return RouteFirst.Route == SolveRoute::Accurate || RouteSecond.Route == SolveRoute::Accurate;
}

// ---- Mirror rule ---------------------------------------------------------------------------------

std::int16_t TriangCalcCls::ApplyMirrorRule(const CaseAngles& K, bool RecomputePerimeter) {
    const std::size_t Y = At(K.Y), Z = At(K.Z);
    const std::size_t x = At(K.x), y = At(K.y), z = At(K.z);
    if (Item[Y].Misura / Item[Z].Misura == 1)
        return 1; // isosceles: the mirror image is the same triangle
    for (std::size_t k = 1; k <= 8; ++k)
        ItemB[k].Misura = Item[k].Misura;
    ItemB[y].Misura = Item[z].Misura;
    ItemB[z].Misura = Item[y].Misura;
    ItemB[Y].Misura = Item[Z].Misura;
    ItemB[Z].Misura = Item[Y].Misura;
    if (RecomputePerimeter)
        ItemB[8].Misura = ItemB[x].Misura + ItemB[y].Misura + ItemB[z].Misura;
    return 2;
}

// ---- Cases of sides and angles only --------------------------------------------------------------

std::int16_t TriangCalcCls::CaseTreLati(const CaseAngles&) {
    double Ang1 = 0, Ang2 = 0, Ang3 = 0, Area = 0, Perimeter = 0;
    if (!TalmeoTreLati(Item[1].Misura, Item[2].Misura, Item[3].Misura, Ang1, Ang2, Ang3, Area, Perimeter))
        return 0;
    Item[4].Misura = Ang1;
    Item[5].Misura = Ang2;
    Item[6].Misura = Ang3;
    Item[7].Misura = Area;
    Item[8].Misura = Perimeter;
    return 1;
}

std::int16_t TriangCalcCls::CaseDueLatiAngComp(const CaseAngles& K) {
    const std::size_t X = At(K.X), Y = At(K.Y), Z = At(K.Z);
    const std::size_t x = At(K.x), y = At(K.y), z = At(K.z);
    double Ang1 = 0, Ang2 = 0, Lato3 = 0, Area = 0, Perimeter = 0;
    if (!Talmeo2Lat1AngComp(Item[x].Misura, Item[y].Misura, Item[Z].Misura, Ang1, Ang2, Lato3, Area,
                            Perimeter))
        return 0;
    Item[X].Misura = Ang1;
    Item[Y].Misura = Ang2;
    Item[z].Misura = Lato3;
    Item[7].Misura = Area;
    Item[8].Misura = Perimeter;
    return 1;
}

std::int16_t TriangCalcCls::CaseLatoAngOppAng(const CaseAngles& K) {
    const std::size_t X = At(K.X), Y = At(K.Y), Z = At(K.Z);
    const std::size_t x = At(K.x), y = At(K.y), z = At(K.z);
    double Lato2 = 0, Lato3 = 0, Ang3 = 0, Area = 0, Perimeter = 0;
    if (!SeniPerLato(Item[X].Misura, Item[Y].Misura, Item[x].Misura, Lato2, Lato3, Ang3, Area, Perimeter))
        return 0;
    Item[y].Misura = Lato2;
    Item[z].Misura = Lato3;
    Item[Z].Misura = Ang3;
    Item[7].Misura = Area;
    Item[8].Misura = Perimeter;
    return 1;
}

std::int16_t TriangCalcCls::CaseLatoDueAngAdiac(const CaseAngles& K) {
    const std::size_t X = At(K.X), Y = At(K.Y), Z = At(K.Z);
    const std::size_t x = At(K.x), y = At(K.y), z = At(K.z);
    // The angle opposite the given side is stored whatever its sign: a failed case shows it.
    Item[X].Misura = TalmeoPi - (Item[Y].Misura + Item[Z].Misura);
    if (!(Item[X].Misura > 0))
        return 0;
    double Lato2 = 0, Lato3 = 0, Ang3 = 0, Area = 0, Perimeter = 0;
    if (!SeniPerLato(Item[X].Misura, Item[Y].Misura, Item[x].Misura, Lato2, Lato3, Ang3, Area, Perimeter))
        return 0;
    // The third angle is Z again up to rounding; the given Z stands.
    Item[y].Misura = Lato2;
    Item[z].Misura = Lato3;
    Item[7].Misura = Area;
    Item[8].Misura = Perimeter;
    return 1;
}

std::int16_t TriangCalcCls::CaseDueLatiAngOpp(const CaseAngles& K) {
    const std::size_t X = At(K.X), Y = At(K.Y), Z = At(K.Z);
    const std::size_t x = At(K.x), y = At(K.y), z = At(K.z);
    double Ang2 = 0, Ang3 = 0, Lato3 = 0, Area = 0, Perimeter = 0;
    double Ang2B = 0, Ang3B = 0, Lato3B = 0, AreaB = 0, PerimeterB = 0;
    const std::int16_t Result =
        SeniPerAngolo(Item[x].Misura, Item[y].Misura, Item[X].Misura, Ang2, Ang3, Lato3, Area, Perimeter,
                      Ang2B, Ang3B, Lato3B, AreaB, PerimeterB);
    const auto r = static_cast<std::int16_t>(std::abs(Result));
    if (r == 1 || r == 2) {
        Item[Y].Misura = Ang2;
        Item[Z].Misura = Ang3;
        Item[z].Misura = Lato3;
        Item[7].Misura = Area;
        Item[8].Misura = Perimeter;
    }
    if (r == 2) {
        ItemB[x].Misura = Item[x].Misura;
        ItemB[y].Misura = Item[y].Misura;
        ItemB[X].Misura = Item[X].Misura;
        ItemB[Y].Misura = Ang2B;
        ItemB[Z].Misura = Ang3B;
        ItemB[z].Misura = Lato3B;
        ItemB[7].Misura = AreaB;
        ItemB[8].Misura = PerimeterB;
    }
    return r;
}

} // namespace talmeo
