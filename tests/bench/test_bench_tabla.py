"""The benchmarks' aims file and the table script: the aims in bench/ name only programs,
benchmarks and counters the bench sources declare; a faulty aims file is refused with the
aim and the key named; the table of a small fixture of reports shows each figure, its
baseline and whether its aim is met, with runs that are missing or failed shown as such."""

import os
import shutil
import subprocess
import sys
import tempfile
import unittest

RAIZ = os.environ.get("LIRABELLE_SOURCE_DIR", os.path.abspath(os.path.join(os.path.dirname(__file__), "..", "..")))
SCRIPT = os.path.join(RAIZ, "scripts", "bench_tabla.py")
AQUI = os.path.dirname(os.path.abspath(__file__))
FIJOS = os.path.join(AQUI, "fixture")


def correr(*args):
    r = subprocess.run([sys.executable, SCRIPT, *args], capture_output=True, text=True, check=False)
    return r.returncode, r.stdout, r.stderr


def filas(salida):
    """{figure: (ours, baseline, ratio, aim, met)} of a printed table."""
    out = {}
    for linea in salida.splitlines()[2:]:
        campos = [c.strip() for c in linea.strip().strip("|").split("|")]
        if len(campos) == 6:
            out[campos[0]] = tuple(campos[1:])
    return out


class AimsOfTheTree(unittest.TestCase):
    def test_every_aim_names_a_declared_benchmark(self):
        rc, out, err = correr("--aims", os.path.join(RAIZ, "bench", "objetivos.txt"), "--check", os.path.join(RAIZ, "bench"))
        self.assertEqual(rc, 0, err)


class Checking(unittest.TestCase):
    def setUp(self):
        self.dir = tempfile.mkdtemp()
        self.fuentes = os.path.join(self.dir, "bench")
        os.mkdir(self.fuentes)
        with open(os.path.join(self.fuentes, "bench_a.cpp"), "w") as f:
            f.write('BENCHMARK(BM_Uno)->Unit(benchmark::kMillisecond);\n'
                    'void registrar() { benchmark::RegisterBenchmark("BM_Dos", BM_Dos)->Args({1, 2}); }\n'
                    'BENCHMARK_CAPTURE(lookUp, cold, 1, true);\n'
                    'void f(benchmark::State& state) { state.counters["ratio"] = 1.0; }\n')

    def tearDown(self):
        shutil.rmtree(self.dir)

    def check(self, program, figure):
        aims = os.path.join(self.dir, "aims.txt")
        with open(aims, "w") as f:
            f.write(f"[an aim]\nprogram = {program}\nfigure = {figure}\naim = under 1{'' if ':' in figure else ' ms'}\n")
        return correr("--aims", aims, "--check", self.fuentes)

    def test_declared_names_pass_and_others_fail_naming_what_is_missing(self):
        casos = [
            ("bench_a", "BM_Uno", None),
            ("bench_a", "BM_Dos/1/2", None),
            ("bench_a", "lookUp/cold", None),
            ("bench_a", "BM_Uno:ratio", None),
            ("bench_a", "BM_Unos", "declares no benchmark 'BM_Unos'"),
            ("bench_a", "BM_Tres/1", "declares no benchmark 'BM_Tres'"),
            ("bench_a", "lookUp/warm", "declares no benchmark 'lookUp'"),
            ("bench_a", "BM_Uno:ratios", "sets no counter 'ratios'"),
            ("bench_b", "BM_Uno", "no benchmark program 'bench_b'"),
        ]
        for program, figure, falta in casos:
            with self.subTest(figure=figure, program=program):
                rc, out, err = self.check(program, figure)
                if falta is None:
                    self.assertEqual(rc, 0, err)
                else:
                    self.assertEqual(rc, 1)
                    self.assertIn(falta, err)
                    self.assertIn("[an aim]", err)


class FaultyAimsFiles(unittest.TestCase):
    def test_each_fault_is_refused_naming_the_aim_and_the_key(self):
        bueno = "program = bench_a\nfigure = BM_Uno\naim = under 1 ms\n"
        casos = [
            ("[a]\nprogram = bench_a\nfigure = BM_Uno\n", "[a]: missing key 'aim'"),
            ("[a]\nfigure = BM_Uno\naim = under 1 ms\n", "[a]: missing key 'program'"),
            ("[a]\n" + bueno + "colour = red\n", "unknown key 'colour'"),
            ("[a]\n" + bueno + "aim = under 2 ms\n", "key 'aim' given twice"),
            ("program = bench_a\n", "stands before any [aim]"),
            ("[a]\n" + bueno + "[a]\n" + bueno, "the aim [a] is given twice"),
            ("[a]\nprogram = bench_a\nfigure = BM_Uno\naim = quick\n", "unknown aim 'quick'"),
            ("[a]\nprogram = bench_a\nfigure = BM_Uno\naim = under 1\n", "needs its unit"),
            ("[a]\nprogram = bench_a\nfigure = BM_Uno:ratio\naim = under 1 ms\n", "a counter's limit is a plain number"),
            ("[a]\nprogram = bench_a\nfigure = BM_Uno\naim = at most 2 x baseline\n", "needs the key 'baseline'"),
            ("[a]\nprogram = bench_a\nfigure = BM_Uno\naim = above baseline under 3 ms\n", "needs the key 'baseline'"),
            ("[a]\nprogram = bench_a\nfigure = BM_U/1 BM_U/2\naim = linear 1.3\n", "needs the key 'objects'"),
            ("[a]\nprogram = bench_a\nfigure = BM_U/1 BM_U/2\nobjects = 1 2 3\naim = linear 1.3\n", "2 figures, 3 counts"),
            ("[a]\nprogram = bench_a\nfigure = BM_U/1 BM_U/2\nobjects = 1 many\naim = linear 1.3\n", "'objects' takes numbers"),
            ("[a]\nprogram = bench_a\nfigure = BM_U/1 BM_U/2\nobjects = 0 2\naim = linear 1.3\n", "above zero"),
            ("[a]\nprogram = bench_a\nfigure = BM_U/1 BM_U/2\naim = under 1 ms\n", "only a linear aim names several"),
            ("[a]\nprogram = bench_a\nfigure = BM_Uno\n" "aim =\n", "key 'aim' has no value"),
        ]
        with tempfile.TemporaryDirectory() as d:
            for texto, falta in casos:
                with self.subTest(falta=falta):
                    aims = os.path.join(d, "aims.txt")
                    with open(aims, "w") as f:
                        f.write(texto)
                    rc, out, err = correr("--aims", aims, "--json", d)
                    self.assertEqual(rc, 2, out)
                    self.assertIn(falta, err)
                    self.assertIn(aims, err)
                    self.assertNotIn("Traceback", err)

    def test_a_missing_aims_file_is_named(self):
        rc, out, err = correr("--aims", os.path.join(FIJOS, "no_such_file.txt"), "--json", FIJOS)
        self.assertEqual(rc, 2)
        self.assertIn("no_such_file.txt", err)
        self.assertNotIn("Traceback", err)


class TheTable(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.rc, cls.out, cls.err = correr("--aims", os.path.join(FIJOS, "objetivos.txt"), "--json", os.path.join(FIJOS, "json"))
        cls.filas = filas(cls.out)

    def test_it_runs_through_missing_failed_and_unreadable_reports(self):
        self.assertEqual(self.rc, 0, self.err)
        self.assertNotIn("Traceback", self.err)
        # The cut-off report is named and left out.
        self.assertIn("bench_cortado.json is not a benchmark report", self.err)
        self.assertEqual(len(self.filas), 12, self.out)

    def test_rows(self):
        # figure: (ours, baseline, ratio, aim, met), from the fixture's numbers by hand.
        esperado = {
            # The median of the repetitions (0.6 ms), not their mean (3.37 ms), beside 120 us.
            "idle frame": ("600.0 us", "120.0 us", "5.00", "under 1 ms", "yes"),
            "slow frame": ("2.50 ms", "-", "-", "under 1 ms", "no"),
            # 600 ms against 250 ms: 350 ms above it.
            "start above the empty one": ("600.00 ms", "250.00 ms", "2.40", "above baseline under 400 ms", "yes"),
            "round trip": ("30.0 us", "20.0 us", "1.50", "at most 1.5 x baseline", "yes"),
            "a ratio counter": ("1.8", "-", "-", "under 2", "yes"),
            # 1 -> 2.2 -> 8.8 ms over 1 -> 2 -> 4 objects.
            "growth": ("growth x1.10, x2.00", "-", "-", "linear 1.3", "no"),
            "gentle growth": ("growth x1.10", "-", "-", "linear 1.3", "yes"),
            "renamed away": ("not run", "-", "-", "under 1 ms", "not run"),
            "program not run": ("not run", "-", "-", "under 1 ms", "not run"),
            "failed run": ("failed: the editor was not reached", "-", "-", "under 1 ms", "not run"),
            "missing baseline": ("2.50 ms", "not run", "-", "at most 2 x baseline", "not run"),
            # 24 ns against 20 us: the ratio keeps its digits.
            "far under its baseline": ("24 ns", "20.0 us", "0.0012", "at most 1.5 x baseline", "yes"),
        }
        for figura, fila in esperado.items():
            with self.subTest(figura=figura):
                self.assertEqual(self.filas.get(figura), fila, self.out)

    def test_an_empty_folder_shows_every_figure_not_run(self):
        with tempfile.TemporaryDirectory() as d:
            rc, out, err = correr("--aims", os.path.join(FIJOS, "objetivos.txt"), "--json", d)
        self.assertEqual(rc, 0, err)
        todas = filas(out)
        self.assertEqual(len(todas), 12)
        for figura, fila in todas.items():
            self.assertEqual(fila[-1], "not run", figura)


class TheReadme(unittest.TestCase):
    def test_only_the_text_between_the_markers_is_rewritten(self):
        with tempfile.TemporaryDirectory() as d:
            readme = os.path.join(d, "README.md")
            with open(readme, "w") as f:
                f.write("# Title\n\nbefore\n<!-- bench-table:start -->\nold table\n<!-- bench-table:end -->\nafter\n")
            rc, out, err = correr("--aims", os.path.join(FIJOS, "objetivos.txt"), "--json", os.path.join(FIJOS, "json"),
                                  "--readme", readme, "--left-out", "bench_art bench_gif")
            self.assertEqual(rc, 0, err)
            with open(readme) as f:
                texto = f.read()
        self.assertTrue(texto.startswith("# Title\n\nbefore\n<!-- bench-table:start -->\n"))
        self.assertTrue(texto.endswith("<!-- bench-table:end -->\nafter\n"))
        self.assertNotIn("old table", texto)
        self.assertIn("| idle frame ", texto)
        self.assertIn("cores", texto)
        self.assertIn("Not run this time: bench_art, bench_gif.", texto)
        self.assertIn(out.strip(), texto)

    def test_a_readme_without_the_markers_is_left_as_it_was(self):
        with tempfile.TemporaryDirectory() as d:
            readme = os.path.join(d, "README.md")
            with open(readme, "w") as f:
                f.write("# Title\nno markers\n")
            rc, out, err = correr("--aims", os.path.join(FIJOS, "objetivos.txt"), "--json", os.path.join(FIJOS, "json"),
                                  "--readme", readme)
            with open(readme) as f:
                texto = f.read()
        self.assertEqual(rc, 2)
        self.assertIn("markers", err)
        self.assertEqual(texto, "# Title\nno markers\n")


if __name__ == "__main__":
    unittest.main()
