"""Velmarsund Rotor calculations from Python, through the library's C interface (ctypes only).

    import velmarsund
    answer = velmarsund.calculate({"Diameter": 1600,
                                   "State11": {"SVol": 8000, "Temp": -8, "Humidity": 85},
                                   "State21": {"SVol": 8000, "Temp": 21, "Humidity": 40}})
    answer["TempEff1"]

calculate() takes a request in rotorcalc's JSON format (any mode) and returns its answer;
rotor() runs the rotor calculation from numbers on the library's typed path, with the same bits.
A request the library refuses raises VelmarsundError with the library's message. Every call may
run in several threads at once.

The library is found as libvelmarsund.so.1 (velmarsund.dll on Windows), or at the path in the
environment variable VELMARSUND_LIBRARY.
"""

import ctypes
import json
import os
import sys

__all__ = ["VelmarsundError", "calculate", "rotor", "version", "STATE_FIELDS"]

_ABI_VERSION = 1


class VelmarsundError(Exception):
    """A request the library refuses: str(error) is its message, status the library's status."""

    def __init__(self, message, status=0):
        super().__init__(message)
        self.message = message
        self.status = status


# The twelve fields of an air state, in the order of velmarsund_air_state.
STATE_FIELDS = ("SVol", "AVol", "Temp", "Humidity", "X", "DewPoint", "WetBulb", "Enthalpy",
                "Density", "DryMassFlow", "VapourMassFlow", "MassFlow")


class _State(ctypes.Structure):
    _fields_ = [(name, ctypes.c_double) for name in STATE_FIELDS]


class _RotorInput(ctypes.Structure):
    _fields_ = [
        ("AirPressure", ctypes.c_double),
        ("HumidityKind", ctypes.c_int),
        ("VolumeKind", ctypes.c_int),
        ("MatrixType", ctypes.c_int),
        ("Diameter", ctypes.c_int32),
        ("FoilThickness", ctypes.c_double),
        ("ProfileHeight", ctypes.c_double),
        ("ProfilePitch", ctypes.c_double),
        ("Speed", ctypes.c_double),
        ("WheelDepth", ctypes.c_int32),
        ("State11", _State),
        ("State21", _State),
        ("Update", ctypes.c_int),
        ("EnergyClass", ctypes.c_int),
    ]


_D = ctypes.c_double
_RESULT_FIELDS = (
    [("Status", ctypes.c_int32)]
    + [(name, _State) for name in ("State11", "State12", "State21", "State22")]
    + [(name, _D) for name in ("DeltaP1", "DeltaP1Std", "FaceVelocity1", "ChannelVelocity1",
                               "DeltaP2", "DeltaP2Std", "FaceVelocity2", "ChannelVelocity2")]
    + [("FrostRisk", ctypes.c_int), ("MatrixType", ctypes.c_int), ("Diameter", ctypes.c_int32)]
    + [(name, _D) for name in ("FoilThickness", "ProfileHeight", "ProfilePitch", "Speed")]
    + [("WheelDepth", ctypes.c_int32)]
    + [(name, _D) for name in ("SensibleHeat1", "SensibleHeat2", "LatentHeat1", "LatentHeat2",
                               "WaterTransfer1", "WaterTransfer2", "TempEff1", "TempEff2",
                               "HumEff1", "HumEff2", "AhriSensible1", "AhriSensible2",
                               "AhriLatent1", "AhriLatent2", "AhriTotal1", "AhriTotal2",
                               "TotalHeat1", "TotalHeat2", "Condensate1", "Condensate2",
                               "EnergyEff")]
    + [("HClass", ctypes.c_int), ("HClassText", ctypes.c_char * 8),
       ("HClassLabel", ctypes.c_char * 336)]
    + [(name, _D) for name in ("TempEffBalanced", "MotorPower", "MotorCurrent")]
    + [("EnergyClassError", ctypes.c_int)]
)


class _RotorResult(ctypes.Structure):
    _fields_ = _RESULT_FIELDS


def _load():
    path = os.environ.get("VELMARSUND_LIBRARY")
    if not path:
        path = "velmarsund.dll" if sys.platform == "win32" else "libvelmarsund.so.%d" % _ABI_VERSION
    lib = ctypes.CDLL(path)
    lib.velmarsund_version.restype = ctypes.c_char_p
    lib.velmarsund_version.argtypes = []
    lib.velmarsund_calculate.restype = ctypes.c_int
    lib.velmarsund_calculate.argtypes = [ctypes.c_char_p, ctypes.c_size_t,
                                         ctypes.POINTER(ctypes.c_void_p), ctypes.POINTER(ctypes.c_size_t)]
    lib.velmarsund_free.restype = None
    lib.velmarsund_free.argtypes = [ctypes.c_void_p]
    lib.velmarsund_rotor_defaults.restype = None
    lib.velmarsund_rotor_defaults.argtypes = [ctypes.POINTER(_RotorInput), ctypes.c_int]
    lib.velmarsund_rotor.restype = ctypes.c_int
    lib.velmarsund_rotor.argtypes = [ctypes.POINTER(_RotorInput), ctypes.POINTER(_RotorResult),
                                     ctypes.POINTER(ctypes.c_void_p)]
    return lib


_lib = _load()


def version():
    """The library's version, e.g. "0.1"."""
    return _lib.velmarsund_version().decode("utf-8")


def _take_text(pointer, length=None):
    """The library's text at `pointer` as str, the library's memory freed."""
    if not pointer.value:
        return ""
    try:
        raw = ctypes.string_at(pointer.value, length) if length is not None else ctypes.string_at(pointer.value)
    finally:
        _lib.velmarsund_free(pointer)
    return raw.decode("utf-8", errors="replace")


def calculate_text(request_text):
    """The answer's text to a request text (str or bytes), byte for byte rotorcalc's output."""
    data = request_text.encode("utf-8") if isinstance(request_text, str) else bytes(request_text)
    answer = ctypes.c_void_p()
    length = ctypes.c_size_t()
    status = _lib.velmarsund_calculate(data, len(data), ctypes.byref(answer), ctypes.byref(length))
    text = _take_text(answer, length.value)
    if status != 0:
        raise VelmarsundError(text or "out of memory", status)
    return text


def calculate(request):
    """The answer to a request (a dict in rotorcalc's format, any mode) as a dict.

    A list of requests gives a list of answers, a refused one among them as {"error": ...}.
    A single request that is refused raises VelmarsundError with the message of its "error".
    """
    answer = json.loads(calculate_text(json.dumps(request, ensure_ascii=False)))
    if isinstance(request, dict) and isinstance(answer, dict) and set(answer) == {"error"}:
        raise VelmarsundError(answer["error"], 0)
    return answer


_INPUT_NUMBERS = ("AirPressure", "FoilThickness", "ProfileHeight", "ProfilePitch", "Speed")
_INPUT_INTEGERS = ("HumidityKind", "VolumeKind", "Diameter", "WheelDepth")


def rotor(State11=None, State21=None, *, MatrixType=1, Operation="Calculate", EnergyClass=True, **fields):
    """The rotor calculation on the typed path: the fields of a "rotor" request as keywords
    (AirPressure, HumidityKind, VolumeKind, MatrixType, Diameter, FoilThickness, ProfileHeight,
    ProfilePitch, Speed, WheelDepth, State11, State21, Operation, EnergyClass; a profile by its
    numbers, not by its name) into a dict of the answer's fields with the same values as
    calculate() gives for the same request.
    """
    unknown = set(fields) - set(_INPUT_NUMBERS) - set(_INPUT_INTEGERS)
    if unknown:
        raise TypeError("rotor() takes no field %s" % ", ".join(sorted(unknown)))
    if Operation not in ("Calculate", "Update"):
        raise VelmarsundError("field 'Operation' must be \"Calculate\" or \"Update\"", 3)
    given = _RotorInput()
    _lib.velmarsund_rotor_defaults(ctypes.byref(given), int(MatrixType))
    for name, value in fields.items():
        setattr(given, name, float(value) if name in _INPUT_NUMBERS else int(value))
    for name, state in (("State11", State11), ("State21", State21)):
        for key, value in (state or {}).items():
            if key not in STATE_FIELDS:
                raise VelmarsundError("unknown field '%s.%s'" % (name, key), 3)
            setattr(getattr(given, name), key, float(value))
    given.Update = 1 if Operation == "Update" else 0
    given.EnergyClass = 1 if EnergyClass else 0
    result = _RotorResult()
    message = ctypes.c_void_p()
    status = _lib.velmarsund_rotor(ctypes.byref(given), ctypes.byref(result), ctypes.byref(message))
    if status != 0:
        raise VelmarsundError(_take_text(message) or "out of memory", status)
    answer = {}
    for name, kind in _RESULT_FIELDS:
        value = getattr(result, name)
        if kind is _State:
            answer[name] = {field: getattr(value, field) for field in STATE_FIELDS}
        elif name in ("HClassText", "HClassLabel"):
            answer[name] = value.decode("utf-8")
        elif name in ("FrostRisk", "EnergyClassError"):
            answer[name] = bool(value)
        else:
            answer[name] = value
    return answer
