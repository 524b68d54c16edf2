#!/usr/bin/env python3
"""The one table of the benchmarks: every figure of the aims file against its baseline and
its aim, read from the JSON files the benchmark programs wrote (one PROGRAM.json each).

    bench_tabla.py --aims bench/objetivos.txt --json DIR [--readme README.md --build DIR]
    bench_tabla.py --aims bench/objetivos.txt --check bench

--check reads the aims file and the benchmark sources only: every program, benchmark and
counter the file names must exist there. The aims file's format is in docs/benchmarks.md.
Standard library only.
"""

import argparse
import datetime
import json
import os
import platform
import re
import subprocess
import sys

CLAVES = ("program", "figure", "baseline", "aim", "objects")
OBLIGATORIAS = ("program", "figure", "aim")
UNIDADES = {"ns": 1e-6, "us": 1e-3, "ms": 1.0, "s": 1e3}
# Parts of a run's name that say how it was run, not what it measures.
AJUSTES = re.compile(r"^(iterations|min_time|min_warmup_time|repeats|threads|real_time|manual_time|process_time)(:.*)?$")
MARCA_INICIO = "<!-- bench-table:start -->"
MARCA_FIN = "<!-- bench-table:end -->"


class ErrorObjetivos(Exception):
    pass


class Objetivo:
    def __init__(self, titulo, linea):
        self.titulo = titulo
        self.linea = linea
        self.campos = {}

    def __getitem__(self, k):
        return self.campos.get(k)


def leer_objetivos(ruta):
    """The aims, in file order. Every fault names the file, the line and the aim."""
    try:
        with open(ruta, encoding="utf-8") as f:
            lineas = f.read().splitlines()
    except OSError as e:
        raise ErrorObjetivos(f"{ruta}: cannot be read: {e.strerror}")
    objetivos = []
    actual = None
    for n, crudo in enumerate(lineas, 1):
        linea = crudo.strip()
        if not linea or linea.startswith("#"):
            continue
        if linea.startswith("["):
            if not linea.endswith("]") or len(linea) < 3:
                raise ErrorObjetivos(f"{ruta}:{n}: an aim's title is written [like this], got '{linea}'")
            actual = Objetivo(linea[1:-1].strip(), n)
            if any(o.titulo == actual.titulo for o in objetivos):
                raise ErrorObjetivos(f"{ruta}:{n}: the aim [{actual.titulo}] is given twice")
            objetivos.append(actual)
            continue
        if actual is None:
            raise ErrorObjetivos(f"{ruta}:{n}: '{linea}' stands before any [aim]")
        clave, igual, valor = linea.partition("=")
        clave, valor = clave.strip(), valor.strip()
        if not igual:
            raise ErrorObjetivos(f"{ruta}:{n}: [{actual.titulo}]: expected 'key = value', got '{linea}'")
        if clave not in CLAVES:
            raise ErrorObjetivos(f"{ruta}:{n}: [{actual.titulo}]: unknown key '{clave}' (keys: {', '.join(CLAVES)})")
        if clave in actual.campos:
            raise ErrorObjetivos(f"{ruta}:{n}: [{actual.titulo}]: key '{clave}' given twice")
        if not valor:
            raise ErrorObjetivos(f"{ruta}:{n}: [{actual.titulo}]: key '{clave}' has no value")
        actual.campos[clave] = valor
    for o in objetivos:
        for clave in OBLIGATORIAS:
            if clave not in o.campos:
                raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: missing key '{clave}'")
        o.meta = leer_meta(o, ruta)
        o.figuras = o["figure"].split()
        if o.meta[0] == "linear":
            if "objects" not in o.campos:
                raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: a linear aim needs the key 'objects'")
            try:
                o.objetos = [float(x) for x in o["objects"].split()]
            except ValueError:
                raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: 'objects' takes numbers, got '{o['objects']}'")
            if len(o.objetos) != len(o.figuras) or len(o.figuras) < 2:
                raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: a linear aim needs two or more figures and one "
                                     f"object count for each ({len(o.figuras)} figures, {len(o.objetos)} counts)")
            if any(x <= 0 for x in o.objetos):
                raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: object counts must be above zero")
        else:
            if len(o.figuras) != 1:
                raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: only a linear aim names several figures")
            if "objects" in o.campos:
                raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: 'objects' belongs to linear aims only")
        contadores = [partir(f)[1] is not None for f in o.figuras]
        if o.meta[0] in ("under", "above") and o.meta[2] == contadores[0]:
            queHace = "a counter's limit is a plain number" if contadores[0] else "a time's limit needs its unit (ns, us, ms, s)"
            raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: '{o['aim']}': {queHace}")
        if o.meta[0] in ("above", "times") and "baseline" not in o.campos:
            raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: the aim '{o['aim']}' needs the key 'baseline'")
    return objetivos


def leer_meta(o, ruta):
    """('under', limit in ms or plain), ('above', limit), ('times', ratio) or ('linear', bound)."""
    texto = o["aim"]
    numero = r"([0-9]+(?:\.[0-9]+)?)"
    unidad = r"(ns|us|ms|s)"
    m = re.fullmatch(rf"under {numero}(?: {unidad})?", texto)
    if m:
        return ("under", float(m.group(1)) * (UNIDADES[m.group(2)] if m.group(2) else 1.0), m.group(2) is not None)
    m = re.fullmatch(rf"above baseline under {numero}(?: {unidad})?", texto)
    if m:
        return ("above", float(m.group(1)) * (UNIDADES[m.group(2)] if m.group(2) else 1.0), m.group(2) is not None)
    m = re.fullmatch(rf"at most {numero} x baseline", texto)
    if m:
        return ("times", float(m.group(1)), False)
    m = re.fullmatch(rf"linear {numero}", texto)
    if m:
        return ("linear", float(m.group(1)), False)
    raise ErrorObjetivos(f"{ruta}:{o.linea}: [{o.titulo}]: unknown aim '{texto}' (aims: 'under 1 ms', "
                         "'above baseline under 400 ms', 'at most 1.5 x baseline', 'linear 1.3')")


def partir(figura):
    """A figure 'BM_Name/arg/arg[:counter]' as (benchmark, counter or None)."""
    nombre, _, contador = figura.partition(":")
    return nombre, (contador or None)


# ---- checking against the sources --------------------------------------------------------

def comprobar(objetivos, carpeta):
    """The faults of the aims against the benchmark sources in carpeta (empty: none)."""
    faltas = []
    for o in objetivos:
        fuente = os.path.join(carpeta, o["program"] + ".cpp")
        try:
            with open(fuente, encoding="utf-8") as f:
                texto = f.read()
        except OSError:
            faltas.append(f"[{o.titulo}]: no benchmark program '{o['program']}' ({fuente})")
            continue
        nombres = list(o.figuras)
        if o["baseline"]:
            nombres.append(o["baseline"])
        for figura in nombres:
            nombre, contador = partir(figura)
            partes = nombre.split("/")
            base = re.escape(partes[0])
            declarado = (re.search(rf"BENCHMARK\(\s*{base}\s*\)", texto)
                         or re.search(rf'RegisterBenchmark\(\s*"{base}"', texto)
                         or (len(partes) > 1 and re.search(rf"BENCHMARK_CAPTURE\(\s*{base}\s*,\s*{re.escape(partes[1])}\s*,", texto)))
            if not declarado:
                faltas.append(f"[{o.titulo}]: {o['program']} declares no benchmark '{partes[0]}' (figure '{figura}')")
            if contador and not re.search(rf'counters\[\s*"{re.escape(contador)}"\s*\]', texto):
                faltas.append(f"[{o.titulo}]: {o['program']} sets no counter '{contador}' (figure '{figura}')")
    return faltas


# ---- the runs ----------------------------------------------------------------------------

def nombre_de_fila(run):
    """What a run measures: its name without the settings it was run with."""
    nombre = run.get("run_name") or run.get("name", "")
    return "/".join(p for p in nombre.split("/") if not AJUSTES.match(p))


def leer_resultados(carpeta):
    """{program: {figure name: [runs]}} from carpeta/PROGRAM.json; unreadable files are
    reported on stderr and left out."""
    resultados = {}
    if not os.path.isdir(carpeta):
        return resultados
    for fichero in sorted(os.listdir(carpeta)):
        if not fichero.endswith(".json"):
            continue
        ruta = os.path.join(carpeta, fichero)
        try:
            with open(ruta, encoding="utf-8") as f:
                datos = json.load(f)
            corridas = datos["benchmarks"]
            if not isinstance(corridas, list):
                raise ValueError("'benchmarks' is not a list")
        except (OSError, ValueError, KeyError, TypeError) as e:
            print(f"bench_tabla: {ruta} is not a benchmark report ({e}); left out", file=sys.stderr)
            continue
        porNombre = {}
        for run in corridas:
            if isinstance(run, dict):
                porNombre.setdefault(nombre_de_fila(run), []).append(run)
        resultados[fichero[: -len(".json")]] = porNombre
    return resultados


class Valor:
    """One figure as measured: ms (a time) or a plain number (a counter), or why not."""

    def __init__(self, numero=None, tiempo=True, falta=None):
        self.numero = numero
        self.tiempo = tiempo
        self.falta = falta

    def texto(self):
        if self.falta:
            return self.falta
        return formato_ms(self.numero) if self.tiempo else f"{self.numero:.3g}"


def formato_ms(ms):
    if ms >= 1000:
        return f"{ms / 1000:.2f} s"
    if ms >= 1:
        return f"{ms:.2f} ms"
    if ms >= 0.001:
        return f"{ms * 1000:.1f} us"
    return f"{ms * 1e6:.0f} ns"


def formato_ratio(r):
    # A figure thousands of times under its baseline keeps its digits.
    return f"{r:.2f}" if r >= 0.1 else f"{r:.2g}"


def valor(resultados, programa, figura):
    nombre, contador = partir(figura)
    corridas = resultados.get(programa, {}).get(nombre)
    if not corridas:
        return Valor(falta="not run")
    fallo = next((r for r in corridas if r.get("error_occurred")), None)
    if fallo:
        return Valor(falta="failed: " + str(fallo.get("error_message", "")).strip())
    mediana = [r for r in corridas if r.get("run_type") == "aggregate" and r.get("aggregate_name") == "median"]
    iteraciones = [r for r in corridas if r.get("run_type", "iteration") == "iteration"]
    elegidas = mediana or iteraciones
    if not elegidas:
        return Valor(falta="not run")
    if contador:
        vistos = [r[contador] for r in elegidas if isinstance(r.get(contador), (int, float))]
        if not vistos:
            return Valor(falta=f"no counter '{contador}'")
        return Valor(sum(vistos) / len(vistos), tiempo=False)
    tiempos = []
    for r in elegidas:
        unidad = r.get("time_unit", "ns")
        if unidad not in UNIDADES or not isinstance(r.get("real_time"), (int, float)):
            return Valor(falta="unreadable time")
        tiempos.append(r["real_time"] * UNIDADES[unidad])
    return Valor(sum(tiempos) / len(tiempos))


def fila(o, resultados):
    """(figure, ours, baseline, ratio, aim, met) of one aim."""
    clase, limite, _ = o.meta
    base = valor(resultados, o["program"], o["baseline"]) if o["baseline"] else None
    textoBase = base.texto() if base else "-"
    if clase == "linear":
        valores = [valor(resultados, o["program"], f) for f in o.figuras]
        faltan = [v for v in valores if v.falta]
        if faltan:
            return (o.titulo, faltan[0].falta, textoBase, "-", o["aim"], "not run")
        crecimientos = []
        for i in range(1, len(valores)):
            antes, ahora = valores[i - 1].numero, valores[i].numero
            if antes <= 0:
                return (o.titulo, "zero time", textoBase, "-", o["aim"], "no")
            crecimientos.append((ahora / antes) / (o.objetos[i] / o.objetos[i - 1]))
        peor = max(crecimientos)
        ours = "growth " + ", ".join(f"x{g:.2f}" for g in crecimientos)
        ratio = "-"
        if base and not base.falta and base.numero > 0:
            ratio = formato_ratio(valores[-1].numero / base.numero)
        return (o.titulo, ours, textoBase, ratio, o["aim"], "yes" if peor <= limite else "no")
    nuestro = valor(resultados, o["program"], o.figuras[0])
    if nuestro.falta:
        return (o.titulo, nuestro.falta, textoBase, "-", o["aim"], "not run")
    ratio = "-"
    if base and not base.falta and base.numero > 0:
        ratio = formato_ratio(nuestro.numero / base.numero)
    if clase == "under":
        cumple = nuestro.numero < limite
    elif base is None or base.falta:
        return (o.titulo, nuestro.texto(), textoBase, ratio, o["aim"], "not run")
    elif clase == "above":
        cumple = nuestro.numero - base.numero < limite
    else:
        cumple = base.numero > 0 and nuestro.numero <= limite * base.numero
    return (o.titulo, nuestro.texto(), textoBase, ratio, o["aim"], "yes" if cumple else "no")


def tabla(filas):
    cabecera = ("figure", "ours", "baseline", "ratio", "aim", "met")
    anchos = [max(len(str(f[i])) for f in [cabecera] + filas) for i in range(len(cabecera))]
    def linea(campos):
        return "| " + " | ".join(str(c).replace("|", "/").ljust(a) for c, a in zip(campos, anchos)) + " |"
    salida = [linea(cabecera), "|" + "|".join("-" * (a + 2) for a in anchos) + "|"]
    salida += [linea(f) for f in filas]
    return "\n".join(salida)


# ---- the machine, for the README -----------------------------------------------------------

def maquina(build):
    cpu = platform.processor() or "unknown"
    try:
        with open("/proc/cpuinfo", encoding="utf-8") as f:
            for l in f:
                if l.startswith("model name"):
                    cpu = l.split(":", 1)[1].strip()
                    break
    except OSError:
        pass
    memoria = "unknown"
    try:
        with open("/proc/meminfo", encoding="utf-8") as f:
            for l in f:
                if l.startswith("MemTotal:"):
                    memoria = f"{int(l.split()[1]) / (1024 * 1024):.1f} GiB"
                    break
    except OSError:
        pass
    so = platform.system() + " " + platform.release()
    try:
        with open("/etc/os-release", encoding="utf-8") as f:
            for l in f:
                if l.startswith("PRETTY_NAME="):
                    so = l.split("=", 1)[1].strip().strip('"') + " (" + platform.release() + ")"
                    break
    except OSError:
        pass
    compilador = "unknown"
    cache = os.path.join(build, "CMakeCache.txt") if build else ""
    if cache and os.path.exists(cache):
        with open(cache, encoding="utf-8") as f:
            for l in f:
                if l.startswith("CMAKE_CXX_COMPILER:"):
                    ruta = l.split("=", 1)[1].strip()
                    try:
                        compilador = subprocess.run([ruta, "--version"], capture_output=True, text=True,
                                                    check=False).stdout.splitlines()[0]
                    except (OSError, IndexError):
                        compilador = ruta
                    break
    fecha = datetime.datetime.now(datetime.timezone.utc).strftime("%Y-%m-%d %H:%M UTC")
    return (f"Measured {fecha} on {cpu}, {os.cpu_count()} cores, {memoria} of memory, {so}, "
            f"built with {compilador} (release preset).")


def reescribir_readme(ruta, texto):
    with open(ruta, encoding="utf-8") as f:
        antes = f.read()
    i, j = antes.find(MARCA_INICIO), antes.find(MARCA_FIN)
    if i < 0 or j < i:
        raise ErrorObjetivos(f"{ruta}: the markers {MARCA_INICIO} and {MARCA_FIN} are missing or out of order")
    nuevo = antes[: i + len(MARCA_INICIO)] + "\n" + texto + "\n" + antes[j:]
    with open(ruta, "w", encoding="utf-8") as f:
        f.write(nuevo)


def main(argv):
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--aims", required=True)
    p.add_argument("--json", help="the folder of PROGRAM.json reports")
    p.add_argument("--check", metavar="SOURCES", help="check the aims against the benchmark sources only")
    p.add_argument("--readme", help="rewrite the table between the markers of this file")
    p.add_argument("--build", help="the build folder (for the compiler named above the README's table)")
    p.add_argument("--left-out", default="", help="the programs this run did not run, named above the README's table")
    a = p.parse_args(argv)
    try:
        objetivos = leer_objetivos(a.aims)
        if a.check:
            faltas = comprobar(objetivos, a.check)
            for f in faltas:
                print(f"{a.aims}: {f}", file=sys.stderr)
            if not faltas:
                print(f"{a.aims}: {len(objetivos)} aims, every one names benchmarks of {a.check}")
            return 1 if faltas else 0
        if not a.json:
            p.error("--json or --check is needed")
        resultados = leer_resultados(a.json)
        texto = tabla([fila(o, resultados) for o in objetivos])
        print(texto)
        if a.readme:
            cabecera = maquina(a.build)
            if a.left_out.strip():
                cabecera += " Not run this time: " + ", ".join(a.left_out.split()) + "."
            reescribir_readme(a.readme, cabecera + "\n\n" + texto)
        return 0
    except ErrorObjetivos as e:
        print(f"bench_tabla: {e}", file=sys.stderr)
        return 2


if __name__ == "__main__":
    sys.exit(main(sys.argv[1:]))
