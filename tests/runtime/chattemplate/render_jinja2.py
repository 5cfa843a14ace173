"""Renders chat templates the way the model hub's tooling does (jinja2, blocks trimmed, loop
controls, tojson without ASCII escaping, raise_exception).

stdin: JSON list of {"template": str, "context": obj}; stdout: JSON list of rendered texts
("ERROR: ..." for a failed rendering).
"""
import json
import sys

import jinja2
from jinja2.ext import loopcontrols
from jinja2.sandbox import ImmutableSandboxedEnvironment


def raise_exception(message):
    raise jinja2.exceptions.TemplateError(message)


def tojson(x, ensure_ascii=False, indent=None, separators=None, sort_keys=False):
    return json.dumps(x, ensure_ascii=ensure_ascii, indent=indent, separators=separators, sort_keys=sort_keys)


env = ImmutableSandboxedEnvironment(trim_blocks=True, lstrip_blocks=True, extensions=[loopcontrols])
env.filters["tojson"] = tojson
env.globals["raise_exception"] = raise_exception

out = []
for case in json.load(sys.stdin):
    try:
        out.append(env.from_string(case["template"]).render(**case["context"]))
    except Exception as e:  # reported to the test as text
        out.append("ERROR: " + str(e))
print(json.dumps(out))
