#!/usr/bin/env python3
"""Installs this build into a temporary prefix (`cmake --install BUILD --prefix DIR`) and runs
the installed client there: it must find its resource files and assets by itself, beside its
bin/, and load the project's libraries from the prefix, never from the build tree it was made in.
scripts/run-fake-world, given the prefix for its build, starts the installed client as it starts a
built one.

Usage: installed_client_test.py CMAKE BUILD_DIR
"""
import glob
import os
import subprocess
import sys
import tempfile
import unittest

CMAKE = ""
BUILD_DIR = ""
SOURCE_DIR = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
SYSTEM_LIBRARY_DIRS = ("/lib/", "/lib64/", "/usr/lib/", "/usr/lib64/", "/usr/local/lib/")


def timeout_seconds():
    return 120 * float(os.environ.get("MAROK_TEST_TIMEOUT_SCALE", "1") or "1")


def below(path, directory):
    return os.path.commonpath([os.path.realpath(path), os.path.realpath(directory)]) == os.path.realpath(directory)


def ldd_resolutions(program):
    """Each needed library of `program` and the path the loader finds it at (None: not found)."""
    output = subprocess.run(["ldd", program], stdout=subprocess.PIPE, stderr=subprocess.STDOUT, text=True,
                            check=True).stdout
    resolutions = {}
    for line in output.splitlines():
        name, arrow, rest = line.strip().partition(" => ")
        if not arrow:
            continue
        target = rest.split(" (")[0].strip()
        resolutions[name] = None if target == "not found" else target
    return resolutions


def loaded_objects(debug_prefix):
    """The objects the loader initialised in the run whose LD_DEBUG output starts with `debug_prefix`."""
    objects = set()
    for path in glob.glob(debug_prefix + ".*"):
        with open(path, encoding="utf-8", errors="replace") as handle:
            for line in handle:
                _, marker, loaded = line.partition("calling init: ")
                if marker:
                    objects.add(os.path.realpath(loaded.strip()))
    return objects


def client_environment(directory, user_data, **extra):
    """The environment of a run of the installed client alone: nothing of this build's, no display."""
    environment = {key: value for key, value in os.environ.items()
                   if not key.startswith("MAROK_") and key not in ("LD_LIBRARY_PATH", "DISPLAY", "WAYLAND_DISPLAY")}
    environment.update({
        "MAROK_USER_DATA_DIR": user_data,
        "MAROK_EXIT_AFTER_START": "1",
        "QT_QPA_PLATFORM": "offscreen",
        "XDG_RUNTIME_DIR": directory,
        "ALSOFT_DRIVERS": "null",
    }, **extra)
    return environment


def started_log(base):
    with open(os.path.join(base, "log", "client.log"), encoding="utf-8") as handle:
        return handle.read()


class InstalledClientTest(unittest.TestCase):
    @classmethod
    def setUpClass(cls):
        cls.directory = tempfile.TemporaryDirectory()
        cls.prefix = os.path.join(cls.directory.name, "installed client")
        result = subprocess.run([CMAKE, "--install", BUILD_DIR, "--prefix", cls.prefix], stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, check=False)
        if result.returncode != 0:
            cls.directory.cleanup()
            raise AssertionError("cmake --install failed:\n" + result.stdout)
        cls.client = os.path.join(cls.prefix, "bin", "marok-client")

    @classmethod
    def tearDownClass(cls):
        cls.directory.cleanup()

    def test_the_base_directory_holds_what_the_client_reads(self):
        for relative in ("bin/marok-client", "bin/graphics_resources.rcc", "bin/client.en"):
            self.assertTrue(os.path.isfile(os.path.join(self.prefix, relative)), relative)
        for folder in ("assets", "sounds"):
            built = sorted(os.listdir(os.path.join(BUILD_DIR, folder)))
            self.assertTrue(built, folder)
            self.assertEqual(sorted(os.listdir(os.path.join(self.prefix, folder))), built, folder)

    def test_the_project_libraries_resolve_in_the_prefix(self):
        resolutions = ldd_resolutions(self.client)
        self.assertEqual([name for name, path in resolutions.items() if path is None], [])
        for name, path in resolutions.items():
            if name.startswith("libmarok_"):
                self.assertTrue(below(path, os.path.join(self.prefix, "lib")), (name, path))
            self.assertFalse(below(path, BUILD_DIR), (name, path))

    def test_the_installed_client_starts_on_its_own_files(self):
        user_data = os.path.join(self.directory.name, "user data")
        debug_prefix = os.path.join(self.directory.name, "loader")
        environment = client_environment(self.directory.name, user_data, LD_DEBUG="files",
                                         LD_DEBUG_OUTPUT=debug_prefix)
        result = subprocess.run([self.client], cwd=self.directory.name, env=environment, stdout=subprocess.PIPE,
                                stderr=subprocess.STDOUT, text=True, check=False, timeout=timeout_seconds())
        self.assertEqual(result.returncode, 0, result.stdout[-4000:])
        log = started_log(self.prefix)
        self.assertIn("Starting Marok", log)
        self.assertIn("from " + os.path.join(self.prefix, "bin"), log)
        self.assertIn("All assets are loaded", log)

        objects = loaded_objects(debug_prefix)
        # The loader's own view: what ldd resolves is what the run loaded.
        linked = {os.path.realpath(path) for name, path in ldd_resolutions(self.client).items()
                  if name.startswith("libmarok_")}
        self.assertLessEqual(linked, objects)
        prefix = os.path.realpath(self.prefix)
        strays = [path for path in objects
                  if not below(path, prefix) and not path.startswith(SYSTEM_LIBRARY_DIRS)]
        self.assertEqual(strays, [])

    def test_the_fake_world_starts_the_installed_client(self):
        # As the README has it: the prefix given to the script for its build.
        user_data = os.path.join(self.directory.name, "fake world user data")
        environment = client_environment(self.directory.name, user_data, MAROK_BUILD_DIR=self.prefix)
        result = subprocess.run([sys.executable, os.path.join(SOURCE_DIR, "scripts", "run-fake-world")],
                                cwd=SOURCE_DIR, env=environment, stdout=subprocess.PIPE, stderr=subprocess.STDOUT,
                                text=True, check=False, timeout=timeout_seconds())
        self.assertEqual(result.returncode, 0, result.stdout[-4000:])
        base = os.path.join(user_data, "base")
        log = started_log(base)
        self.assertIn("from " + os.path.join(base, "bin"), log)
        self.assertIn("All assets are loaded", log)


if __name__ == "__main__":
    CMAKE, BUILD_DIR = sys.argv[1], os.path.realpath(sys.argv[2])
    unittest.main(argv=sys.argv[:1], verbosity=2)
