"""Tests of the Python module talmeo: results agree with talmeo-cli, bad arguments raise, the stub is true."""

import ast
import decimal
import fractions
import json
import math
import os
import pathlib
import subprocess
import sys
import threading

import pytest

import talmeo

CLI = os.environ["TALMEO_CLI"]

# (unit, problem as talmeo-cli takes it): every family of cases, both outcomes with two sets, the
# failures, too few elements, more than three (the last three count), texts with a decimal comma,
# Italian names, names in any case, and each unit.
PROBLEMS = [
    ("deg", "a=3 b=4 c=5"),
    ("deg", "a=3 b=4 c=8"),
    ("deg", "a=3 b=4"),
    ("deg", "a=3 b=4 alfa=30"),
    ("deg", "a=5 b=4 alfa=30"),
    ("deg", "a=7 b=9 gamma=60"),
    ("deg", "a=10 beta=40 gamma=60"),
    ("deg", "a=10 alfa=40 gamma=60"),
    ("deg", "area=6 a=3 b=4"),
    ("deg", "area=6 a=3 alfa=36,8698976458440"),
    ("deg", "area=6 alfa=40 beta=60"),
    ("deg", "area=6 a=5 beta=53"),
    ("deg", "perimeter=12 a=3 b=4"),
    ("deg", "perimeter=12 a=5 alfa=90"),
    ("deg", "perimeter=12 a=5 beta=40"),
    ("deg", "perimeter=12 alfa=40 beta=60"),
    ("deg", "area=6 perimeter=12 a=5"),
    ("deg", "superficie=6 perimetro=12 alfa=90"),
    ("deg", "A=5 Superficie=6 PERIMETRO=12"),
    ("deg", "a=1 b=2 c=3 a=4"),
    ("deg", "a=1e300 b=1e300 c=1e300"),
    ("dms", "a=10 b=8 alfa=50.3015"),
    ("grad", "a=10 b=8 alfa=50"),
    ("rad", "a=2,5 b=3,25 gamma=1,2"),
]


def cli_batch(unit, problems):
    """One JSON object per problem, from one run of talmeo-cli solve --batch."""
    run = subprocess.run(
        [CLI, "solve", "--batch", "--unit", unit],
        input="\n".join(problems) + "\n",
        capture_output=True,
        text=True,
        check=True,
    )
    return [json.loads(line) for line in run.stdout.splitlines()]


def elements(problem, as_numbers):
    """The problem's NAME=VALUE pairs as keyword arguments (numbers, or the texts as typed)."""
    pairs = [token.split("=") for token in problem.split()]
    if as_numbers:
        return [(name, float(value.replace(",", "."))) for name, value in pairs]
    return pairs


@pytest.mark.parametrize("as_numbers", [False, True], ids=["texts", "numbers"])
def test_solve_agrees_with_the_command_line(as_numbers):
    for unit in ("deg", "dms", "grad", "rad"):
        problems = [p for u, p in PROBLEMS if u == unit]
        expected = cli_batch(unit, problems)
        for problem, want in zip(problems, expected):
            pairs = elements(problem, as_numbers)
            if len({name for name, _ in pairs}) < len(pairs):
                continue  # a repeated name cannot be a keyword argument twice; solve_many covers it below
            got = talmeo.solve(**dict(pairs), unit=unit)
            assert got.as_dict() == want, problem
            assert got.outcome == want["outcome"]
            assert got.status == want["status"]


@pytest.mark.parametrize(
    "unit, problem",
    [("deg", "a=3 b=4 area=5"), ("dms", "c=2 alfa=100 beta=80,3"), ("rad", "perimeter=12 a=3 beta=0,9"),
     ("grad", "a=1 b=1 c=3"), ("deg", "a=3 b=4")],
    ids=["two triangles", "none in dms", "a search", "three sides, none", "too few"])
def test_explain_gives_the_worked_solution_of_the_command_line(unit, problem):
    out = subprocess.run([CLI, "solve", "--explain", "--unit", unit, *problem.split()],
                         capture_output=True, text=True, check=True).stdout
    got = talmeo.solve(**dict(elements(problem, False)), unit=unit)
    assert got.explain() == out.split("\n\n", 1)[1]
    assert got.explain("text") == got.explain()
    page = subprocess.run([CLI, "solve", "--explain", "--format", "html", "--unit", unit, *problem.split()],
                          capture_output=True, text=True, check=True).stdout
    assert got.explain("html") == page


def test_explain_refuses_an_unknown_format():
    with pytest.raises(ValueError, match="format"):
        talmeo.solve(a=3, b=4, c=5).explain("pdf")


def test_solve_many_agrees_with_the_command_line():
    for unit in ("deg", "dms", "grad", "rad"):
        problems = [p for u, p in PROBLEMS if u == unit]
        expected = cli_batch(unit, problems)
        # A list of pairs keeps a repeated name, as the command line does.
        got = talmeo.solve_many([_Pairs(elements(p, False)) for p in problems], unit=unit)
        assert [s.as_dict() for s in got] == expected


class _Pairs:
    """A mapping-like problem whose items may repeat a name (the order counts)."""

    def __init__(self, pairs):
        self._pairs = pairs

    def items(self):
        return list(self._pairs)


def test_properties_agree_with_the_command_line():
    for unit in ("deg", "dms", "grad", "rad"):
        problems = [p for u, p in PROBLEMS if u == unit]
        run = subprocess.run(
            [CLI, "solve", "--batch", "--properties", "--unit", unit],
            input="\n".join(problems) + "\n",
            capture_output=True,
            text=True,
            check=True,
        )
        expected = [json.loads(line) for line in run.stdout.splitlines()]
        got = talmeo.solve_many([_Pairs(elements(p, False)) for p in problems], unit=unit)
        for problem, solution, want in zip(problems, got, expected):
            assert [t.properties() for t in solution.triangles] == [
                t["properties"] for t in want["triangles"]
            ], problem
    right = talmeo.solve(a=3, b=4, c=5).triangles[0].properties()
    assert right["r"] == {"text": "1", "value": pytest.approx(1, rel=1e-15)}
    assert (right["sides_kind"], right["angles_kind"]) == ("scalene", "right")


def test_triangle_gives_values_texts_and_attributes():
    s = talmeo.solve(a=3, b=4, alfa=30)
    assert s.outcome == 3 and len(s.triangles) == 2
    first, second = s.triangles
    assert first.texts["c"] == "5,70016959263755"
    assert first.c == pytest.approx(5.700169592637553, rel=0, abs=0)
    assert first.values["gamma"] + first.alfa + first.beta == pytest.approx(180)
    assert second.c < first.c
    assert s.unit == "deg"
    assert talmeo.solve(a=3, b=4).triangles == ()
    assert talmeo.solve(a=3, b=4).status == "Dati insufficienti"


def test_a_number_is_read_at_its_number_text():
    # 0.1 + 0.2 is not 0.3, but its 15-digit text is "0,3": the value used is the one shown.
    assert talmeo.solve(a=0.1 + 0.2, b=0.4, c=0.5).as_dict() == talmeo.solve(a="0,3", b=0.4, c=0.5).as_dict()


@pytest.mark.parametrize(
    "arguments, name",
    [
        (dict(a=-3, b=4, c=5), "a"),
        (dict(a=3, b=0, c=5), "b"),
        (dict(a=3, b=4, c=math.nan), "c"),
        (dict(a=3, b=4, c=math.inf), "c"),
        (dict(a=3, b=4, c="tre"), "c"),
        (dict(a=3, b=4, alfa=180), "alfa"),
        (dict(a=3, b=4, gamma=3.2, unit="rad"), "gamma"),
        (dict(a=3, b=4, beta=30.7, unit="dms"), "beta"),
        (dict(a=3, b=4, c=5, unit="gradi"), "unit"),
        # Numbers that no double holds, whatever their type, and texts that are not numbers.
        (dict(a=10**400, b=4, c=5), "a"),
        (dict(a=3, b=-(10**400), c=5), "b"),
        (dict(a=3, b=4, c=-math.inf), "c"),
        (dict(a=3, b=4, c=fractions.Fraction(10**400, 3)), "c"),
        (dict(a=3, b=4, c=decimal.Decimal("1e400")), "c"),
        (dict(a=3, b=4, c=decimal.Decimal("NaN")), "c"),
        (dict(a=3, b=4, c="1e400"), "c"),
        (dict(a=3, b=4, c=1e-400), "c"),  # 0.0
        (dict(a=3, b=4, c="\udcff"), "c"),  # a lone surrogate: no UTF-8
        (dict(a=3, b=4, c="5\x00"), "c"),
        (dict(a=3, b=4, alfa=10**400), "alfa"),
    ],
)
def test_bad_values_raise_value_error_naming_the_argument(arguments, name):
    with pytest.raises(ValueError, match=f"^{name}:"):
        talmeo.solve(**arguments)


def test_a_number_beyond_the_double_range_says_so_briefly():
    with pytest.raises(ValueError, match=r"^a: 1000000000\d+\.\.\. \(401 characters\) is beyond the range"):
        talmeo.solve(a=10**400, b=4, c=5)
    with pytest.raises(ValueError, match=r"^problems\[0\]: b: -1000"):
        talmeo.solve_many([{"a": 3, "b": -(10**400), "c": 5}])


def test_other_real_numbers_are_read_as_their_float():
    expected = talmeo.solve(a=3, b=4, c=5).as_dict()
    assert talmeo.solve(a=fractions.Fraction(6, 2), b=decimal.Decimal("4"), c=5).as_dict() == expected


@pytest.mark.parametrize(
    "problem, code",
    [
        ("alfa=60 beta=60 gamma=60", "angles_only"),
        ("gamma=100 beta=100 alfa=100", "angles_only"),
        ("a=1 b=1 c=3", "triangle_inequality"),
        ("alfa=60 beta=60", None),
        ("a=3 b=4 c=5", None),
    ],
)
def test_reason_agrees_with_the_command_line(problem, code):
    solution = talmeo.solve(**dict(token.split("=") for token in problem.split()))
    run = subprocess.run(
        [CLI, "solve", "--json", "--reason", *problem.split()], capture_output=True, text=True, check=True
    )
    assert solution.reason == json.loads(run.stdout).get("reason")
    assert (solution.reason or {}).get("code") == code


@pytest.mark.parametrize(
    "problem, code",
    [
        ("a=1365.50431241764 b=549.609144433777 gamma=6.01640732859561E-7", "sides_look_aligned"),
        ("a=1365.50431241764 b=549.609144433777 gamma=6.01640732859561E-3", None),
    ],
)
def test_note_agrees_with_the_command_line(problem, code):
    # A triangle so flat that its rounded sides look aligned is solved, with a note that says so.
    solution = talmeo.solve(**dict(token.split("=") for token in problem.split()))
    run = subprocess.run(
        [CLI, "solve", "--json", "--reason", *problem.split()], capture_output=True, text=True, check=True
    )
    assert solution.outcome == 1
    assert solution.note == json.loads(run.stdout).get("note")
    assert (solution.note or {}).get("code") == code


def test_wrong_types_and_unknown_names_raise_type_error():
    with pytest.raises(TypeError, match="d"):
        talmeo.solve(a=3, b=4, d=5)
    with pytest.raises(TypeError, match="^c:"):
        talmeo.solve(a=3, b=4, c=[5])
    with pytest.raises(TypeError, match="^c:"):
        talmeo.solve(a=3, b=4, c=True)
    with pytest.raises(TypeError):
        talmeo.solve_many([3])


def test_solve_many_names_the_failing_problem():
    with pytest.raises(ValueError, match=r"^problems\[1\]: b: '-4' is not a positive number"):
        talmeo.solve_many([{"a": 3, "b": 4, "c": 5}, {"a": 3, "b": -4, "c": 5}])
    assert talmeo.solve_many([]) == []


def test_solve_many_lets_other_threads_run_while_it_solves():
    # With forced switches of the interpreter lock out of the way, the main thread can run while the
    # worker is inside solve_many only if solve_many releases the lock itself.
    problems = [{"a": 3 + k % 7, "b": 4, "c": 5} for k in range(100_000)]
    entered, results, seen_inside = [], [], []

    def work():
        entered.append(True)
        results.append(talmeo.solve_many(problems))

    interval = sys.getswitchinterval()
    sys.setswitchinterval(100)
    try:
        worker = threading.Thread(target=work)
        worker.start()
        while not results:
            if entered:
                seen_inside.append(True)
            threading.Event().wait(0.0001)  # gives the lock back, so the worker can finish
        worker.join()
    finally:
        sys.setswitchinterval(interval)
    assert len(results[0]) == len(problems)
    assert seen_inside, "the main thread never ran while solve_many was solving"


def cli_lines(*arguments):
    return subprocess.run([CLI, *arguments], capture_output=True, text=True, check=True).stdout.splitlines()


@pytest.mark.parametrize(
    "unit, lon1, lat1, lon2, lat2",
    [("deg", 12.4964, 41.9028, 9.19, 45.4642), ("rad", 3, 0.5, -3, 0.6), ("dms", "12.2947", 41, 9, 45)],
)
def test_bearing_agrees_with_the_command_line(unit, lon1, lat1, lon2, lat2):
    texts = [str(v).replace(".", ",") if not isinstance(v, str) else v for v in (lon1, lat1, lon2, lat2)]
    rotta, distanza = cli_lines("geo", "bearing", *texts, "--unit", unit)
    course = talmeo.bearing(lon1, lat1, lon2, lat2, unit=unit)
    assert rotta == f"Rotta: {course.bearing.text} {unit}"
    assert distanza == f"Distanza: {course.distance.text} miglia nautiche"
    assert float(course.distance) == course.distance.value > 0


def test_distance_to_line_agrees_with_the_command_line():
    lines = cli_lines("geo", "line", "-0,5", "44", "0", "44,5", "45")
    way = talmeo.distance_to_line(-0.5, 44, 0, 44.5, 45)
    assert lines == [
        f"Distanza dalla linea: {way.distance.text} miglia nautiche",
        f"Scostamento lungo la linea: {way.offset.text} miglia nautiche",
        f"Rotta della perpendicolare: {way.perpendicular_bearing.text} deg",
        f"Raccordo a 45 gradi: {way.joining.text} miglia nautiche",
    ]
    assert way.offset.value < 0


@pytest.mark.parametrize(
    "call, name",
    [
        (lambda: talmeo.bearing(181, 0, 0, 0), "lon1"),
        (lambda: talmeo.bearing(0, 91, 0, 0), "lat1"),
        (lambda: talmeo.bearing(0, 0, 0, 100.5, unit="grad"), "lat2"),
        (lambda: talmeo.bearing(10, 10, 20, 0), "lat2"),  # on the equator, off the meridian and parallel
        (lambda: talmeo.distance_to_line(0, 0, 1, 1, 360), "line_bearing"),
        (lambda: talmeo.distance_to_line(0, 0, 1, 1, -1), "line_bearing"),
        (lambda: talmeo.distance_to_line(0, 0, 1, 1, 10**400), "line_bearing"),
        (lambda: talmeo.distance_to_line(0, 0, 1, 1, math.nan), "line_bearing"),
        (lambda: talmeo.bearing(-(10**400), 0, 0, 0), "lon1"),
        (lambda: talmeo.bearing(0, "\udcff", 0, 0), "lat1"),
        (lambda: talmeo.distance_to_line(0, 0, 1, 1, 45, unit="miles"), "unit"),
    ],
)
def test_geo_bad_values_raise_value_error_naming_the_argument(call, name):
    with pytest.raises(ValueError, match=f"^{name}:"):
        call()


@pytest.mark.parametrize(
    "function, text, command",
    [
        (talmeo.street, "VIA g. pini 12", "street"),
        (talmeo.street, "12, corso garibaldi", "street"),
        (talmeo.locality, "s. giovanni in persiceto", "locality"),
        (talmeo.company, "ALFA BETA S.R.L.", "company"),
        (talmeo.company, "rossi & figli s.n.c.", "company"),
    ],
)
def test_text_normalisers_agree_with_the_command_line(function, text, command):
    assert [function(text)] == cli_lines(command, text)


def test_a_street_does_not_depend_on_the_one_before():
    first = talmeo.street("via roma 1a")
    talmeo.street("piazza 22 b")
    assert talmeo.street("via roma 1a") == first


def test_phones_and_email():
    assert talmeo.phones("tel. 051 123456, fax 051-654321") == cli_lines(
        "phone", "tel. 051 123456, fax 051-654321"
    )
    assert talmeo.phones("nessun numero") == []
    assert talmeo.is_email("mario.rossi@esempio.it")
    assert not talmeo.is_email("mario.rossi")
    # Text outside code page 1252 never stops anything.
    assert isinstance(talmeo.street("via 東京 ✓ 3"), str)


def test_the_stub_declares_exactly_what_the_module_offers():
    stub = pathlib.Path(talmeo.__file__).with_name("__init__.pyi")
    tree = ast.parse(stub.read_text())
    declared = {node.name: node for node in tree.body if isinstance(node, (ast.FunctionDef, ast.ClassDef))}
    assert set(declared) == set(talmeo.__all__)
    for name, node in declared.items():
        thing = getattr(talmeo, name)
        if isinstance(node, ast.ClassDef):
            members = {n.name for n in node.body if isinstance(n, ast.FunctionDef)}
            public = {m for m in dir(thing) if not m.startswith("_")}
            assert members - {"__float__"} == public, name
        elif name != "solve":  # solve takes its elements as keywords (**elements), declared one by one
            args = node.args
            stub_names = [a.arg for a in args.args + args.kwonlyargs]
            signature = thing.__doc__.splitlines()[0]
            for arg in stub_names:
                assert f"{arg}:" in signature or f"{arg}: " in signature, (name, arg, signature)


# ---- Givens beyond the eight: every triangle, as talmeo-cli solve --json --reason writes it ----------

GENERAL_PROBLEMS = ["ha=4 mb=5 R=3", "r=3 R=5 a=8", "a=5 alfa=30 R=5", "ha=4 hb=5 hc=6", "R=3 r=1 HA=4"]


@pytest.mark.parametrize("problem", GENERAL_PROBLEMS)
def test_general_problems_agree_with_the_command_line(problem):
    cli = json.loads(subprocess.run([CLI, "solve", "--json", "--reason", *problem.split()], check=True,
                                    capture_output=True, text=True).stdout)
    kwargs = dict(pair.split("=") for pair in problem.split())
    s = talmeo.solve(**kwargs)
    assert isinstance(s, talmeo.GeneralSolution)
    assert s.outcome == cli["outcome"]
    assert s.status == cli["status"]
    assert list(s.triangles) == cli["triangles"]
    assert (s.reason or None) == cli.get("reason")


@pytest.mark.parametrize("problem, certified", [
    # Nearly dependent givens of a needle: the search meets its guards and says so.
    ("r=1.79002940450342e-05 hc=3.58006810912231e-05 R=1.81683266402925", False),
    ("ha=4 mb=5 R=3", True),
])
def test_general_search_says_whether_it_decided_every_shape(problem, certified):
    cli = json.loads(subprocess.run([CLI, "solve", "--json", "--reason", *problem.split()], check=True,
                                    capture_output=True, text=True).stdout)
    s = talmeo.solve(**dict(pair.split("=") for pair in problem.split()))
    assert s.certified is certified
    assert cli.get("certified", True) is certified
    assert s.note == cli.get("note")
    assert (s.note or {}).get("code") == (None if certified else "search_incomplete")
    assert list(s.triangles) == cli["triangles"]


def test_general_solve_returns_every_triangle_with_22_elements():
    s = talmeo.solve(ha=4, mb=5, R=3)
    assert len(s.triangles) == 2
    for t in s.triangles:
        assert len(t) == 22
        assert math.isclose(t["ha"]["value"], 4, rel_tol=1e-12)
        assert math.isclose(t["mb"]["value"], 5, rel_tol=1e-12)
        assert math.isclose(t["R"]["value"], 3, rel_tol=1e-12)
    assert s.triangles[0]["a"]["value"] < s.triangles[1]["a"]["value"]
    assert "risolto numericamente" in s.explain()
