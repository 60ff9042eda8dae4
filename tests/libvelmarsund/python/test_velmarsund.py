"""The Python module over the library: rotorcalc's answers, the typed path's same values, the
library's messages in exceptions, threads. ROTORCALC names the rotorcalc program to compare with."""

import json
import os
import subprocess
import threading
import unittest

import velmarsund

WINTER = {"SVol": 8000, "Temp": -8, "Humidity": 85}
ROOM = {"SVol": 8000, "Temp": 21, "Humidity": 40}

# A request of every mode.
REQUESTS = [
    {"Diameter": 1600, "Profile": "E18", "State11": WINTER, "State21": ROOM},
    {"mode": "rotor", "MatrixType": 3, "Diameter": 2100, "HumidityKind": 1, "Operation": "Update",
     "State11": {"SVol": 12000, "Temp": 32, "X": 14}, "State21": {"SVol": 11000, "Temp": 25, "X": 9}},
    {"mode": "air", "fn": "TempFromXPhi", "args": [7.5, 1013, 60]},
    {"mode": "geometry", "SeriesIndex": 1, "Height": 1900, "Width": 1900, "Diameter": 1600, "MatrixType": 1,
     "Profile": "E20"},
    {"mode": "weight", "HousingCode": 2, "Height": 1900, "Width": 1900, "Diameter": 1600, "Profile": "E18",
     "MatrixType": 1},
    {"mode": "leakage", "Diameter": 1600, "ProfileCode": "E-E20", "V12": 8000, "V21": 8000, "PurgeSector": 1},
    {"mode": "sizes", "SeriesIndex": 0, "Profile": "E20", "State11": WINTER, "State21": ROOM},
    {"mode": "annual", "Diameter": 1600, "State11": WINTER, "State21": ROOM,
     "Hours": [[round(-5 + 20 * (h % 24) / 24, 1), 70, None] for h in range(8760)]},
]


def rotorcalc(text):
    program = os.environ["ROTORCALC"]
    return subprocess.run([program], input=text.encode("utf-8"), capture_output=True, check=False)


class Calculate(unittest.TestCase):
    def test_every_mode_answers_as_rotorcalc(self):
        for request in REQUESTS:
            with self.subTest(mode=request.get("mode", "rotor")):
                text = json.dumps(request)
                expected = rotorcalc(text)
                self.assertEqual(expected.returncode, 0)
                self.assertEqual(velmarsund.calculate_text(text).encode("utf-8"), expected.stdout)
                answer = json.loads(expected.stdout)
                if "error" in answer:
                    self.fail("rotorcalc refused %s: %s" % (request.get("mode"), answer["error"]))
                self.assertEqual(velmarsund.calculate(request), answer)
        batch = velmarsund.calculate(REQUESTS + [{"mode": "nothing"}])
        self.assertEqual(len(batch), len(REQUESTS) + 1)
        self.assertEqual(batch[-1], {"error": "field 'mode': unknown mode 'nothing'"})

    def test_refusals_raise_with_the_librarys_message(self):
        cases = [
            (lambda: velmarsund.calculate({"MatrixType": 2}), 0,
             "field 'MatrixType' must be 0 (P), 1 (E), 3 (K) or 6 (N)"),
            (lambda: velmarsund.calculate({"mode": "air", "fn": "Nothing", "args": []}), 0, None),
            (lambda: velmarsund.calculate_text('{"mode":'), 2,
             "the input is not JSON: unexpected end of input at byte 8"),
            (lambda: velmarsund.calculate_text(""), 2, "the input is not JSON: the input is empty"),
            (lambda: velmarsund.rotor(MatrixType=2), 3, "field 'MatrixType' must be 0 (P), 1 (E), 3 (K) or 6 (N)"),
            (lambda: velmarsund.rotor(State11={"Temp": float("nan")}), 3,
             "field 'State11.Temp' must be a finite number"),
        ]
        for call, status, message in cases:
            with self.assertRaises(velmarsund.VelmarsundError) as caught:
                call()
            self.assertEqual(caught.exception.status, status)
            if message is not None:
                self.assertEqual(str(caught.exception), message)
            else:
                self.assertTrue(str(caught.exception))
        with self.assertRaises(TypeError):
            velmarsund.rotor(Profile="E18")

    def test_the_version_is_the_programs(self):
        shown = subprocess.run([os.environ["ROTORCALC"], "--version"], capture_output=True, check=True).stdout
        self.assertEqual("rotorcalc %s\n" % velmarsund.version(), shown.decode())


class Rotor(unittest.TestCase):
    def test_the_typed_path_gives_the_json_paths_values(self):
        cases = [
            {"Diameter": 1600, "State11": WINTER, "State21": ROOM},
            {"Diameter": 2400, "MatrixType": 6, "FoilThickness": 0.07, "ProfileHeight": 2.0, "ProfilePitch": 5.5,
             "AirPressure": 950, "State11": {"SVol": 20000, "Temp": -20, "Humidity": 90},
             "State21": {"SVol": 18000, "Temp": 22, "Humidity": 30}},
            {"Diameter": 1200, "MatrixType": 0, "VolumeKind": 1, "Speed": 6, "WheelDepth": 250,
             "EnergyClass": False, "State11": {"AVol": 5000, "Temp": 30, "Humidity": 50},
             "State21": {"AVol": 5000, "Temp": 24, "Humidity": 50}},
        ]
        for request in cases:
            with self.subTest(request=request):
                self.assertEqual(velmarsund.rotor(**request), velmarsund.calculate(request))

    def test_a_year_of_efficiencies(self):
        # The README's example: the supply-side efficiency at every outside temperature.
        year = [velmarsund.rotor(Diameter=1600, State11={"SVol": 8000, "Temp": t / 2, "Humidity": 80},
                                 State21=ROOM)["TempEff1"] for t in range(-40, 60)]
        self.assertEqual(len(year), 100)
        self.assertTrue(all(60 < e < 95 for e in year), year)


class Threads(unittest.TestCase):
    def test_eight_threads_give_one_threads_answers(self):
        text = json.dumps([dict(r, Diameter=1000 + 100 * i) if r.get("mode", "rotor") == "rotor" else r
                           for i, r in enumerate(REQUESTS * 4)])
        expected = velmarsund.calculate_text(text)
        answers = [None] * 8

        def run(i):
            answers[i] = [velmarsund.calculate_text(text) for _ in range(3)]

        threads = [threading.Thread(target=run, args=(i,)) for i in range(8)]
        for t in threads:
            t.start()
        for t in threads:
            t.join()
        for got in answers:
            self.assertEqual(got, [expected] * 3)


if __name__ == "__main__":
    unittest.main()
