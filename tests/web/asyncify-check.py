#!/usr/bin/env python3
"""Shows that asyncify left no function out that can be on the stack when the program suspends.

A dialog's exec(), a message box and the wait for the page's storage suspend the program through
an import that asyncify unwinds; every function between the page's call into the program and that
import must be instrumented, or its frame is lost and memory is corrupted on the way back.
Asyncify leaves out what it judges unable to get there (a third of the program), and a list given
to it would leave out more: this reads the linked program and proves each left-out function
unable to suspend on its call graph. A function can suspend if it calls a suspending import,
calls a function that can, or makes an indirect call (or an exception trampoline's, invoke_*)
whose signature a function in the table that can suspend has: the browser traps an indirect call
of another signature, so no other function is reachable that way. Each function that can suspend
must read asyncify's state, as every instrumented function does.
usage: tests/web/asyncify-check.py <program.wasm> <its glue .js> <its .js.symbols>
"""
import re
import sys
from pathlib import Path


class Reader:
    def __init__(self, data, at=0):
        self.data, self.at = data, at

    def byte(self):
        value = self.data[self.at]
        self.at += 1
        return value

    def uleb(self):
        result = shift = 0
        while True:
            value = self.data[self.at]
            self.at += 1
            result |= (value & 0x7F) << shift
            if value < 0x80:
                return result
            shift += 7

    def skip_leb(self):
        while self.data[self.at] & 0x80:
            self.at += 1
        self.at += 1

    def name(self):
        size = self.uleb()
        self.at += size
        return self.data[self.at - size:self.at].decode("utf-8")

    def value_types(self):
        count = self.uleb()
        self.at += count
        return self.data[self.at - count:self.at]


# Instructions by their immediates (the program's: MVP, sign extension, bulk memory, references).
NONE = set(range(0x45, 0xC5)) | {0x00, 0x01, 0x05, 0x0B, 0x0F, 0x1A, 0x1B, 0xD1, 0x19}
ONE_LEB = {0x0C, 0x0D, 0x20, 0x21, 0x22, 0x25, 0x26, 0x41, 0x42, 0x08, 0x09, 0x18, 0x07}
MEMORY = set(range(0x28, 0x3F))
BLOCK = {0x02, 0x03, 0x04, 0x06}


class Function:
    def __init__(self):
        self.calls, self.indirect, self.references = set(), set(), set()
        self.globals_read, self.globals_set = set(), []


def read_body(data, at, end, function):
    """The calls, indirect-call types, references taken and globals used of one function body."""
    reader = Reader(data, at)
    for _ in range(reader.uleb()):  # the locals
        reader.uleb()
        reader.byte()
    while reader.at < end:
        op = reader.byte()
        if op in NONE:
            continue
        if op in (0x10, 0x12):
            function.calls.add(reader.uleb())
        elif op == 0x23:
            function.globals_read.add(reader.uleb())
        elif op == 0x24:
            function.globals_set.append(reader.uleb())
        elif op in ONE_LEB:
            reader.skip_leb()
        elif op in MEMORY:
            reader.skip_leb()
            reader.skip_leb()
        elif op in BLOCK:
            if data[reader.at] in (0x40, 0x7F, 0x7E, 0x7D, 0x7C, 0x7B, 0x70, 0x6F):
                reader.at += 1
            else:
                reader.skip_leb()
        elif op in (0x11, 0x13):
            function.indirect.add(reader.uleb())
            reader.skip_leb()
        elif op == 0x0E:
            for _ in range(reader.uleb() + 1):
                reader.skip_leb()
        elif op == 0x1C:
            reader.value_types()
        elif op == 0x43:
            reader.at += 4
        elif op == 0x44:
            reader.at += 8
        elif op in (0x3F, 0x40, 0xD0):
            reader.at += 1
        elif op == 0xD2:
            function.references.add(reader.uleb())
        elif op == 0xFC:
            sub = reader.uleb()
            if sub in (8, 12, 14):
                reader.skip_leb()
                reader.skip_leb()
            elif sub in (9, 13, 15, 16, 17):
                reader.skip_leb()
            elif sub == 10:
                reader.at += 2
            elif sub == 11:
                reader.at += 1
            elif sub > 7:
                raise SystemExit(f"unknown instruction 0xFC {sub}")
        else:
            raise SystemExit(f"unknown instruction 0x{op:02X} at byte {reader.at - 1}")


def read_module(path):
    data = Path(path).read_bytes()
    reader = Reader(data, 8)
    types, imports, declared, table, exports, functions = [], [], [], set(), {}, []
    while reader.at < len(data):
        section, size = reader.byte(), reader.uleb()
        end = reader.at + size
        if section == 1:
            for _ in range(reader.uleb()):
                assert reader.byte() == 0x60
                types.append((bytes(reader.value_types()), bytes(reader.value_types())))
        elif section == 2:
            for _ in range(reader.uleb()):
                module, field, kind = reader.name(), reader.name(), reader.byte()
                if kind == 0:
                    imports.append((field, reader.uleb()))
                elif kind == 1:
                    reader.byte()
                    flags = reader.byte()
                    reader.uleb()
                    if flags & 1:
                        reader.uleb()
                elif kind == 2:
                    flags = reader.byte()
                    reader.uleb()
                    if flags & 1:
                        reader.uleb()
                else:
                    reader.at += 2
        elif section == 3:
            declared = [reader.uleb() for _ in range(reader.uleb())]
        elif section == 7:
            for _ in range(reader.uleb()):
                name, kind, index = reader.name(), reader.byte(), reader.uleb()
                if kind == 0:
                    exports[name] = index
        elif section == 9:
            for _ in range(reader.uleb()):
                flags = reader.uleb()
                if flags not in (0, 2):
                    raise SystemExit(f"element segment kind {flags} not read")
                if flags == 2:
                    reader.uleb()
                while reader.byte() != 0x0B:  # the offset expression
                    pass
                if flags == 2:
                    reader.byte()
                table.update(reader.uleb() for _ in range(reader.uleb()))
        elif section == 10:
            for _ in range(reader.uleb()):
                body = reader.uleb()
                function = Function()
                read_body(data, reader.at, reader.at + body, function)
                functions.append(function)
                reader.at += body
        reader.at = end
    # A function referenced in code may be put in the table and called indirectly.
    for function in functions:
        table |= function.references
    return types, imports, declared, table, exports, functions


def read_glue(glue):
    """From the glue code: the imports it suspends in (its asyncify pattern and its async library
    calls) and the exported name of asyncify's start of an unwind (exports are minified)."""
    text = Path(glue).read_text()
    pattern = re.search(r"importPattern=/(.*?)/;", text)
    start = re.search(r"_asyncify_start_unwind=[^;]*?wasmExports\[\"(\w+)\"\]", text)
    if not pattern or not start:
        raise SystemExit(f"{glue}: not built with asyncify")
    return re.compile(pattern.group(1)), set(re.findall(r"\b_(\w+)\.isAsync=true", text)), start.group(1)


def read_symbols(path):
    """Function index to name, from the symbol map (names escaped as \\XX in hexadecimal)."""
    names = {}
    for line in Path(path).read_text().splitlines():
        index, _, name = line.partition(":")
        names[int(index)] = re.sub(r"\\([0-9a-f]{2})", lambda m: chr(int(m.group(1), 16)), name)
    return names


def main():
    wasm, glue, symbol_file = sys.argv[1:4]
    types, imports, declared, table, exports, functions = read_module(wasm)
    names = read_symbols(symbol_file)
    pattern, async_library, start_export = read_glue(glue)
    imported = len(imports)
    signature = [types[t] for _, t in imports] + [types[t] for t in declared]

    # The state global: the first one asyncify's own start of an unwind sets.
    state = functions[exports[start_export] - imported].globals_set[0]

    # The suspending imports, and the exception trampolines' signatures: each calls the table.
    suspends, trampolines = set(), {}
    for index, (_, t) in enumerate(imports):
        field = names[index]  # imports are minified too
        if field.startswith("invoke_"):
            params, results = types[t]
            trampolines[index] = (params[1:], results)
        elif pattern.match(field) or field in async_library:
            suspends.add(index)
    if not suspends:
        raise SystemExit("no suspending import found")

    # The functions that can suspend, from the imports up, until nothing is added.
    callers = {}
    for offset, function in enumerate(functions):
        index = imported + offset
        for callee in function.calls:
            callers.setdefault(("direct", callee), set()).add(index)
        for t in function.indirect:
            callers.setdefault(("indirect", types[t]), set()).add(index)
    for trampoline, target in trampolines.items():
        for caller in callers.get(("direct", trampoline), ()):
            callers.setdefault(("indirect", target), set()).add(caller)
    can_suspend, work = set(suspends), list(suspends)
    while work:
        index = work.pop()
        reached = set(callers.get(("direct", index), ()))
        if index in table:
            reached |= callers.get(("indirect", signature[index]), set())
        for caller in reached - can_suspend:
            can_suspend.add(caller)
            work.append(caller)

    unsafe = sorted(i for i in can_suspend - suspends
                    if i >= imported and state not in functions[i - imported].globals_read)
    instrumented = sum(state in f.globals_read for f in functions)
    print(f"asyncify: {len(functions)} functions, {len(can_suspend - suspends)} can suspend "
          f"(through {', '.join(sorted(names[i] for i in suspends))}), {instrumented} instrumented")
    for index in unsafe:
        print(f"can suspend but left out of asyncify: {names.get(index, index)}")
    sys.exit(1 if unsafe else 0)


if __name__ == "__main__":
    main()
