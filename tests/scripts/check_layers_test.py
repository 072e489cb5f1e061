"""scripts/check-layers on small planted trees: each forbidden edge fails, naming file and line."""

import pathlib
import subprocess
import sys
import tempfile
import types
import unittest

SCRIPT = pathlib.Path(sys.argv[1] if len(sys.argv) > 1 else "scripts/check-layers").resolve()

# A clean little tree: core, physics linking core, net linking core and stores.
BASE = {
    "engine/core/CMakeLists.txt": "target_link_libraries(engine_core PUBLIC project_options)\n",
    "engine/core/Engine.h": "#pragma once\n\nstatic_assert(sizeof(int) >= 4);\n",
    "engine/core/internal/CloneRemap.h": "#pragma once\n",
    "engine/core/Engine.cpp": '#include "engine/core/Engine.h"\n#include "engine/core/internal/CloneRemap.h"\n',
    "engine/stores/CMakeLists.txt": "target_link_libraries(engine_stores PUBLIC project_options engine_core)\n",
    "engine/stores/Stores.h": '#include "engine/core/Engine.h"\n',
    "engine/physics/CMakeLists.txt": "target_link_libraries(engine_physics PUBLIC project_options engine_core)\n",
    "engine/physics/Physics.h": '#include "engine/core/Engine.h"\n',
    "engine/net/CMakeLists.txt": "target_link_libraries(engine_net\n  PUBLIC project_options engine_stores)\n",
    "engine/net/Network.cpp": '#include "engine/stores/Stores.h"\n#include "engine/core/Engine.h"\n',
    "game/common/Record.h": '#include "engine/physics/Physics.h"\n',
    "game/shell/Menu.h": "#pragma once\n",
    "game/shell/Menu.cpp": '#include "game/common/Record.h"\n#include "Menu.h"\n#include <vector>\n',
    "server/Db.cpp": '#include "server/Db.h"\n',
    "tests/engine/core/CloneTest.cpp": '#include "engine/core/internal/CloneRemap.h"\n',
    "tests/fuzz/FuzzClone.cpp": '#include "engine/core/internal/CloneRemap.h"\n',
    "apps/game/main.cpp": '#include "game/shell/Menu.h"\n#include "engine/core/Engine.h"\n',
}

# (name, file, planted include, words the complaint must hold); an include without its own quotes
# or angle brackets is written in quotes.
PLANTED = [
    ("engine includes game", "engine/core/Bad.cpp", "game/common/Record.h", "the engine includes game/"),
    ("engine includes server", "engine/net/Bad.h", "server/Db.h", "the engine includes server/"),
    ("engine includes apps", "engine/physics/Bad.cpp", "apps/game/Main.h", "the engine includes apps/"),
    ("server includes engine", "server/Bad.cpp", "engine/core/Engine.h", "the server includes engine/"),
    ("server includes game", "server/Bad.h", "game/common/Record.h", "the server includes game/"),
    ("module not linked", "engine/physics/Bad.cpp", "engine/stores/Stores.h", "does not link engine_stores"),
    ("internal from another module", "engine/physics/Bad.cpp", "engine/core/internal/CloneRemap.h",
     "internal header of engine/core/"),
    ("internal from the game", "game/common/Bad.cpp", "engine/core/internal/CloneRemap.h",
     "internal header of engine/core/"),
    ("internal from another suite", "tests/engine/physics/BadTest.cpp", "engine/core/internal/CloneRemap.h",
     "internal header of engine/core/"),
    ("common includes shell", "game/common/Bad.h", "game/shell/Menu.h", "game/common/ may not include game/shell/"),
    ("game includes server", "game/shell/Bad.cpp", "server/Db.h", "the game includes server/"),
    ("unknown game folder", "game/newthing/Bad.cpp", "game/common/Record.h", "not in scripts/check-layers"),
    ("angled include", "game/common/Bad.h", "<game/shell/Menu.h>", "game/common/ may not include game/shell/"),
    ("include up a folder", "game/common/Bad.cpp", '"../shell/Menu.h"', "game/common/ may not include game/shell/"),
    ("angled internal", "game/common/Bad.cpp", "<engine/core/internal/CloneRemap.h>",
     "internal header of engine/core/"),
    ("shell includes the fight room", "game/shell/Bad.cpp", "game/fight/Fight.h", "game/shell/ may not include game/fight/"),
    ("angled up into the fight room", "game/shell/Bad.h", "<game/presentation/Board.h>",
     "game/shell/ may not include game/presentation/"),
]

# Folders of the fight room include one another though the table lists none of them.
ROOM = {
    "game/fight/Fight.h": '#include "game/presentation/Board.h"\n#include "../modes/Road.h"\n',
    "game/presentation/Board.h": '#include <game/fight/Fight.h>\n#include "game/fight_controls/Pad.h"\n',
    "game/fight_controls/Pad.h": '#include "game/fight/Fight.h"\n#include "game/shell/Menu.h"\n',
    "game/modes/Road.h": '#include "game/presentation/Board.h"\n#include "game/common/Record.h"\n',
}

# (name, planted table, the cycle the refusal names or None for a table that passes).
TABLES = [
    ("two-way pair", {"common": {"shell"}, "shell": {"common"}}, "common -> shell -> common"),
    ("three folders round", {"common": {"league"}, "league": {"shell"}, "shell": {"common"}},
     "common -> league -> shell -> common"),
    ("the room above some folders, below others", {"shell": {"common"}, "common": set(), "fight": {"shell"}, "modes": {"fight"},
                                        "presentation": set(), "fight_controls": set(), "league": {"modes"},
                                        "story": set(), "sync": {"league"}, "economy": set(), "roster": set(),
                                        "customization": set(), "cloud_save": set(), "multiplayer": set(),
                                        "scenes": set()},
     None),
    ("the room's own arrows", {"fight": {"presentation", "modes"}, "presentation": {"fight"}, "modes": {"fight"},
                               "fight_controls": {"fight"}}, None),
    ("through the room", {"shell": {"fight"}, "presentation": {"shell"}}, "shell -> the fight room -> shell"),
]


def load_script():
    module = types.ModuleType("check_layers")
    module.__file__ = str(SCRIPT)
    exec(compile(SCRIPT.read_text(), str(SCRIPT), "exec"), module.__dict__)
    return module


# Runs the script's main on a tree with its GAME_LAYERS replaced by table.
PLANT_TABLE = """
import pathlib, sys, types
module = types.ModuleType("check_layers")
module.__file__ = sys.argv[1]
exec(compile(pathlib.Path(sys.argv[1]).read_text(), sys.argv[1], "exec"), module.__dict__)
module.GAME_LAYERS = eval(sys.argv[2])
sys.argv = [sys.argv[1], "--root", sys.argv[3]]
sys.exit(module.main())
"""


def run(tree, table=None):
    with tempfile.TemporaryDirectory() as folder:
        root = pathlib.Path(folder)
        for name, text in tree.items():
            (root / name).parent.mkdir(parents=True, exist_ok=True)
            (root / name).write_text(text)
        if table is None:
            command = [sys.executable, str(SCRIPT), "--root", str(root)]
        else:
            command = [sys.executable, "-c", PLANT_TABLE, str(SCRIPT), repr(table), str(root)]
        done = subprocess.run(command, capture_output=True, text=True)
        return done.returncode, done.stderr


class CheckLayersTest(unittest.TestCase):
    def test_clean_tree_passes(self):
        code, errors = run(BASE)
        self.assertEqual(code, 0, errors)

    def test_fight_room_folders_include_one_another(self):
        code, errors = run({**BASE, **ROOM})
        self.assertEqual(code, 0, errors)

    def test_each_planted_include_fails_naming_file_and_line(self):
        for name, where, include, words in PLANTED:
            with self.subTest(name):
                written = include if include[0] in "<\"" else f'"{include}"'
                tree = {**BASE, **ROOM}
                tree[where] = "#pragma once\n\n#include <vector>\n" + f"#include {written}\n"
                code, errors = run(tree)
                self.assertEqual(code, 1, errors)
                self.assertIn(f"{where}:4: #include {written}", errors)
                self.assertIn(words, errors)
                self.assertIn("1 forbidden include", errors)

    def test_a_table_with_a_cycle_outside_the_fight_room_is_refused(self):
        for name, table, cycle in TABLES:
            with self.subTest(name):
                module = load_script()
                found = [" -> ".join(c) for c in module.table_cycles(table, module.FIGHT_ROOM)]
                self.assertEqual(found, [cycle] if cycle else [])

    def test_the_check_refuses_a_planted_cyclic_table(self):
        table = {**load_script().GAME_LAYERS, "shell": {"common", "multiplayer"}}
        code, errors = run(BASE, table)
        self.assertEqual(code, 1, errors)
        self.assertIn("GAME_LAYERS has a cycle outside the fight room: multiplayer -> shell -> multiplayer", errors)
        self.assertIn("1 problem(s) in the layering table", errors)
        code, errors = run(BASE, load_script().GAME_LAYERS)
        self.assertEqual(code, 0, errors)

    def test_bare_assert_in_engine_or_game_fails(self):
        for where in ("engine/physics/Bad.cpp", "game/common/Bad.h"):
            with self.subTest(where):
                tree = dict(BASE)
                tree[where] = "#include <cassert>\n\nvoid F(int i) {\n  assert (i > 0);\n}\n"
                code, errors = run(tree)
                self.assertEqual(code, 1, errors)
                self.assertIn(f"{where}:4: bare assert(", errors)
                self.assertIn("1 bare assert", errors)

    def test_engine_assert_static_assert_and_tests_pass(self):
        tree = dict(BASE)
        tree["engine/physics/Good.cpp"] = 'void F(int i) {\n  ENGINE_ASSERT(i > 0, "positive");\n}\n'
        tree["game/common/Good.h"] = "static_assert(sizeof(char) == 1);\n"
        tree["tests/engine/physics/GoodTest.cpp"] = "void T() { assert(true); }\n"
        code, errors = run(tree)
        self.assertEqual(code, 0, errors)


if __name__ == "__main__":
    unittest.main(argv=sys.argv[:1])
