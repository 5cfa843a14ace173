#!/usr/bin/env python3
"""Checks the include lines of the product's folders against the build's own target graph.

The graph comes from layer-graph.json, which the top-level CMakeLists.txt writes at configure
time from CMake's targets: every library and executable with the sources it builds and the
targets it links. A file of the product may include a header of another target only when its
own target links that target, directly or through others; the targets may link each other in
no circle; and the local model runtime stands only on the core's two lowest layers.

    check_layers.py BUILD_DIR      checks the tree the build was configured from
    check_layers.py --self-test    shows on small made-up trees that the check finds each fault
"""
import json
import os
import re
import sys
import tempfile

PRODUCT_FOLDERS = ("CorvellanCore/", "platform/", "content/", "runtime/", "Quillmark/")
INCLUDE = re.compile(r'^\s*#\s*include\s*"([^"]+)"')


def load_graph(build_dir):
    with open(os.path.join(build_dir, "layer-graph.json"), encoding="utf-8") as f:
        return json.load(f)


def closure(graph, start):
    seen, todo = set(), [start]
    while todo:
        t = todo.pop()
        for linked in graph["targets"].get(t, {}).get("links", []):
            if linked not in seen:
                seen.add(linked)
                todo.append(linked)
    return seen


def cycles(graph):
    """Each circle of links among the targets, as a list of target names."""
    found, state, stack = [], {}, []

    def visit(t):
        state[t] = "open"
        stack.append(t)
        for linked in graph["targets"].get(t, {}).get("links", []):
            if state.get(linked) == "open":
                found.append(stack[stack.index(linked):] + [linked])
            elif linked not in state:
                visit(linked)
        stack.pop()
        state[t] = "done"

    for t in sorted(graph["targets"]):
        if t not in state:
            visit(t)
    return found


def layer_target(layer):
    return "CorvellanCore" + layer[:1].upper() + layer[1:]


def check(graph):
    """The faults of the tree as readable lines; none for a sound tree."""
    top = os.path.realpath(graph["sourceDir"])
    faults = []
    owner = {}
    for name, target in sorted(graph["targets"].items()):
        for source in target.get("sources", []):
            path = os.path.realpath(source)
            rel = os.path.relpath(path, top)
            if not rel.startswith(PRODUCT_FOLDERS) or not os.path.isfile(path):
                continue
            if path in owner and owner[path] != name:
                faults.append(f"{rel} is built by both {owner[path]} and {name}")
            owner[path] = name

    roots = [top, os.path.join(top, "CorvellanCore")]
    links = {name: closure(graph, name) for name in graph["targets"]}
    for path, name in sorted(owner.items()):
        rel = os.path.relpath(path, top)
        with open(path, encoding="utf-8", errors="replace") as f:
            for number, line in enumerate(f, 1):
                m = INCLUDE.match(line)
                if not m:
                    continue
                header = m.group(1)
                candidates = [os.path.join(os.path.dirname(path), header)] + [os.path.join(r, header) for r in roots]
                resolved = next((os.path.realpath(c) for c in candidates if os.path.isfile(c)), None)
                if resolved is None:
                    continue  # a generated or system header
                used = owner.get(resolved)
                if used is None:
                    if os.path.relpath(resolved, top).startswith(PRODUCT_FOLDERS):
                        faults.append(f"{rel}:{number} includes {header}, which no target builds")
                    continue
                if used != name and used not in links[name]:
                    faults.append(
                        f"{rel}:{number} includes {header} of {used}, which {name} does not link. "
                        f"A folder uses only the folders below it ({' -> '.join(graph['layers'])}): "
                        f"move the type down to the folder that owns it, or hand it in as a callback.")

    for circle in cycles(graph):
        faults.append("the targets link each other in a circle: " + " -> ".join(circle))

    allowed = {layer_target(layer) for layer in graph["layers"][:2]}
    runtime = "QuillmarkRuntime"
    if runtime in graph["targets"]:
        extra = sorted(t for t in links[runtime] if t.startswith("CorvellanCore") and t not in allowed)
        if extra:
            faults.append(f"{runtime} links {', '.join(extra)}; the runtime stands only on {', '.join(sorted(allowed))}")
    return faults


def self_test():
    """Small made-up trees, one per fault, each of which the check must find (and a sound one)."""
    def tree(files, links):
        top = tempfile.mkdtemp(prefix="layers-")
        targets = {}
        for rel, text in files.items():
            path = os.path.join(top, rel)
            os.makedirs(os.path.dirname(path), exist_ok=True)
            with open(path, "w", encoding="utf-8") as f:
                f.write(text)
        for name, folder in (("CorvellanCoreFoundation", "CorvellanCore/foundation"),
                             ("CorvellanCorePlatform", "platform"), ("CorvellanCoreKnowledge", "CorvellanCore/knowledge"),
                             ("QuillmarkRuntime", "runtime")):
            sources = [os.path.join(top, rel) for rel in files if rel.startswith(folder + "/")]
            targets[name] = {"type": "STATIC_LIBRARY", "links": links.get(name, []), "sources": sources}
        return {"sourceDir": top, "layers": ["foundation", "platform", "knowledge"], "targets": targets}

    sound_files = {
        "CorvellanCore/foundation/Text.h": "#pragma once\n",
        "platform/Files.h": '#include "foundation/Text.h"\n',
        "CorvellanCore/knowledge/Store.cpp": '#include "platform/Files.h"\n#include "Store.h"\n#include <vector>\n',
        "CorvellanCore/knowledge/Store.h": "#pragma once\n",
        "runtime/Model.cpp": '#include "foundation/Text.h"\n',
    }
    sound_links = {"CorvellanCorePlatform": ["CorvellanCoreFoundation"], "CorvellanCoreKnowledge": ["CorvellanCorePlatform"],
                   "QuillmarkRuntime": ["CorvellanCoreFoundation"]}
    cases = [
        ("sound tree", sound_files, sound_links, None),
        ("upward include", dict(sound_files, **{"CorvellanCore/foundation/Text.cpp": '#include "knowledge/Store.h"\n'}),
         sound_links, "includes knowledge/Store.h of CorvellanCoreKnowledge, which CorvellanCoreFoundation does not link"),
        ("include of a folder not linked", dict(sound_files, **{"runtime/Cache.cpp": '#include "platform/Files.h"\n'}),
         sound_links, "includes platform/Files.h of CorvellanCorePlatform, which QuillmarkRuntime does not link"),
        ("circle of links", sound_files, dict(sound_links, CorvellanCoreFoundation=["CorvellanCoreKnowledge"]),
         "the targets link each other in a circle"),
        ("runtime above its layers", sound_files, dict(sound_links, QuillmarkRuntime=["CorvellanCoreKnowledge"]),
         "the runtime stands only on"),
    ]
    failures = 0
    for name, files, links, expected in cases:
        faults = check(tree(files, links))
        ok = (not faults) if expected is None else any(expected in fault for fault in faults)
        print(("ok   " if ok else "FAIL ") + name + ("" if ok else f": got {faults}"))
        failures += not ok
    return failures


def main(argv):
    if argv[1:] == ["--self-test"]:
        return 1 if self_test() else 0
    if len(argv) != 2:
        print(__doc__)
        return 2
    faults = check(load_graph(argv[1]))
    for fault in faults:
        print(fault)
    if faults:
        print(f"{len(faults)} layering fault(s)")
        return 1
    print("every include follows the target graph")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
