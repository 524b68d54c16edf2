#!/usr/bin/env python3
"""The mutation run: plants one plausible one-line bug at a time from a list of mutants,
rebuilds what the mutant's tests need, runs those tests, and tables whether they caught it.

    scripts/mutantes.py [--list tests/mutantes/mutantes.txt] [--build build/release]
                        [--only ID,ID...] [--table FILE]

Each mutant is applied to the working tree and the file is put back byte for byte
afterwards (also on Ctrl+C), so a file with uncommitted changes is refused. Builds and
tests run at -j 4. A mutant is "killed" when its tests fail, "survived" when they pass, and
"no build" when the mutated tree does not compile (not counted in the score). Before the
first mutant the same tests run on the unmutated tree: a failure there stops the run,
since a mutant could not then be told apart from a fault already present.
"""

import argparse
import os
import pathlib
import re
import subprocess
import sys
import time

RAIZ = pathlib.Path(__file__).resolve().parent.parent
CAMPOS = ("file", "find", "replace", "build", "tests")


def leer_lista(ruta):
    """Blocks of `key: value` lines, each opened by `[ID] kind: what the bug does`."""
    mutantes, actual = [], None
    for n, linea in enumerate(ruta.read_text(encoding="utf-8").splitlines(), 1):
        if not linea.strip() or linea.lstrip().startswith("#"):
            continue
        if linea.startswith("["):
            cierre = linea.find("]")
            if cierre < 0:
                sys.exit(f"{ruta}:{n}: a mutant line opens with [ID]")
            actual = {"id": linea[1:cierre], "title": linea[cierre + 1:].strip(), "line": n}
            mutantes.append(actual)
            continue
        clave, sep, valor = linea.partition(": ")
        if actual is None or not sep or clave not in CAMPOS:
            sys.exit(f"{ruta}:{n}: expected one of {', '.join(CAMPOS)} followed by ': ', inside a mutant")
        # In the text to find or put, \n stands for a line break and \\ for one backslash.
        if clave in ("find", "replace"):
            valor = re.sub(r"\\([n\\])", lambda x: "\n" if x.group(1) == "n" else "\\", valor)
        actual[clave] = valor
    vistos = set()
    for m in mutantes:
        falta = [c for c in CAMPOS if c not in m]
        if falta:
            sys.exit(f"{ruta}:{m['line']}: mutant {m['id']} has no {', '.join(falta)}")
        if m["id"] in vistos:
            sys.exit(f"{ruta}:{m['line']}: mutant {m['id']} is listed twice")
        vistos.add(m["id"])
    return mutantes


def sin_cambios(archivo):
    r = subprocess.run(["git", "status", "--porcelain", "--", archivo], cwd=RAIZ, capture_output=True, text=True)
    return r.returncode == 0 and not r.stdout.strip()


def construir(build, objetivos, registro):
    orden = ["cmake", "--build", str(build), "-j", "4", "--target", *objetivos.split()]
    r = subprocess.run(orden, cwd=RAIZ, stdout=registro, stderr=subprocess.STDOUT)
    return r.returncode == 0


def probar(build, seleccion, registro):
    """0 when every test passed, 1 when one failed, None when the selection named no test.
    The selection is ctest's own: `-L editor`, `-R ^autopilot_galeria_escena$`, or both."""
    orden = ["ctest", "--test-dir", str(build), "-j", "4", *seleccion.split(), "--timeout", "600",
             "--stop-on-failure", "--output-on-failure"]
    r = subprocess.run(orden, cwd=RAIZ, capture_output=True, text=True)
    registro.write(r.stdout + r.stderr)
    registro.flush()
    if "No tests were found" in r.stdout + r.stderr:
        return None
    return 0 if r.returncode == 0 else 1


def aplicar(m):
    ruta = RAIZ / m["file"]
    original = ruta.read_bytes()
    texto = original.decode("utf-8")
    veces = texto.count(m["find"])
    if veces != 1:
        return None, f"the text to replace occurs {veces} times in {m['file']}"
    ruta.write_bytes(texto.replace(m["find"], m["replace"]).encode("utf-8"))
    return original, None


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--list", default=str(RAIZ / "tests/mutantes/mutantes.txt"))
    p.add_argument("--build", default=str(RAIZ / "build/release"))
    p.add_argument("--only", default="")
    p.add_argument("--table", default="")
    a = p.parse_args()

    mutantes = leer_lista(pathlib.Path(a.list))
    if a.only:
        pedidos = set(a.only.split(","))
        desconocidos = pedidos - {m["id"] for m in mutantes}
        if desconocidos:
            sys.exit("no such mutant: " + ", ".join(sorted(desconocidos)))
        mutantes = [m for m in mutantes if m["id"] in pedidos]
    build = pathlib.Path(a.build)
    if not (build / "CMakeCache.txt").exists():
        sys.exit(f"{build} is not configured: run cmake --preset release first")
    for m in mutantes:
        if not sin_cambios(m["file"]):
            sys.exit(f"{m['file']} has uncommitted changes; commit them first (mutant {m['id']})")

    registro_ruta = build / "mutantes.log"
    objetivos = " ".join(sorted({t for m in mutantes for t in m["build"].split()}))
    with open(registro_ruta, "w", encoding="utf-8") as registro:
        print(f"building {objetivos} and running the tests on the unmutated tree ...", flush=True)
        if not construir(build, objetivos, registro):
            sys.exit(f"the unmutated tree does not build; see {registro_ruta}")
        for patron in sorted({m["tests"] for m in mutantes}):
            r = probar(build, patron, registro)
            if r is None:
                sys.exit(f"the selection {patron!r} names no test")
            if r != 0:
                sys.exit(f"the tests {patron!r} fail on the unmutated tree; see {registro_ruta}")

        filas = []
        inicio_total = time.monotonic()
        try:
            for m in mutantes:
                inicio = time.monotonic()
                registro.write(f"\n===== {m['id']} {m['title']}\n")
                original, error = aplicar(m)
                if error:
                    resultado = "error: " + error
                else:
                    try:
                        if not construir(build, m["build"], registro):
                            resultado = "no build"
                        else:
                            r = probar(build, m["tests"], registro)
                            resultado = {None: "error: no tests", 0: "survived", 1: "killed"}[r]
                    finally:
                        (RAIZ / m["file"]).write_bytes(original)
                segundos = time.monotonic() - inicio
                filas.append((m, resultado, segundos))
                print(f"{m['id']:<5} {resultado:<9} {segundos:6.0f} s  {m['title']}", flush=True)
        finally:
            # The put-back sources are rebuilt, so the tree's programs are the real ones again.
            construir(build, objetivos, registro)

    muertos = sum(1 for _, r, _ in filas if r == "killed")
    vivos = sum(1 for _, r, _ in filas if r == "survived")
    otros = len(filas) - muertos - vivos
    total = muertos + vivos
    puntos = f"{muertos}/{total} killed ({100.0 * muertos / total:.0f} %)" if total else "no mutant ran"
    lineas = ["| Mutant | What it breaks | File | Result |", "|---|---|---|---|"]
    for m, r, _ in filas:
        lineas.append(f"| {m['id']} | {m['title']} | `{m['file']}` | {r} |")
    lineas.append("")
    lineas.append(f"Score: {puntos}" + (f"; {otros} did not build or could not run" if otros else "") +
                  f"; {time.monotonic() - inicio_total:.0f} s.")
    tabla = "\n".join(lineas)
    print()
    print(tabla)
    if a.table:
        pathlib.Path(a.table).write_text(tabla + "\n", encoding="utf-8")
    return 0 if vivos == 0 and otros == 0 else 1


if __name__ == "__main__":
    sys.exit(main())
