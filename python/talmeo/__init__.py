# SPDX-License-Identifier: MIT
"""Talmeo: plane triangles, bearings on the Earth and Italian address normalisation.

    >>> import talmeo
    >>> s = talmeo.solve(a=3, b=4, c=5)
    >>> s.status, s.triangles[0].texts["gamma"]
    ("E' possibile costruire un solo triangolo", '90,0000000000001')
"""

from talmeo._talmeo import (
    Course,
    GeneralSolution,
    LineDistance,
    Measure,
    Solution,
    Triangle,
    bearing,
    company,
    distance_to_line,
    is_email,
    locality,
    phones,
    solve,
    solve_many,
    street,
)

__license__ = "MIT"  # SPDX identifier

__all__ = [
    "Course",
    "GeneralSolution",
    "LineDistance",
    "Measure",
    "Solution",
    "Triangle",
    "bearing",
    "company",
    "distance_to_line",
    "is_email",
    "locality",
    "phones",
    "solve",
    "solve_many",
    "street",
]
