"""Builds the run-time tree: finds every task the sources ask for, runs only those
whose inputs, parameters or tools changed (heavy ones first, in parallel), and
removes what no task makes any more."""

import hashlib
import json
import os
import time
from concurrent.futures import ProcessPoolExecutor
from dataclasses import dataclass, field

from manifest import Manifest
from tasks import ContentError, run_task
from tool_fingerprint import ToolFingerprints

import atlas_step
import copy_step
import particle_step
import picture_step
import skeleton_step
import sound_step

DISCOVERERS = [picture_step, atlas_step, skeleton_step, particle_step, sound_step, copy_step]


@dataclass
class BuildReport:
    built: list = field(default_factory=list)
    current: int = 0
    removed: list = field(default_factory=list)
    errors: list = field(default_factory=list)
    seconds: float = 0.0

    def summary(self):
        return (f"content: {len(self.built)} built, {self.current} up to date, {len(self.removed)} removed, "
                f"{len(self.errors)} failed in {self.seconds:.2f} s")


def discover(source_root):
    """Every task the content tree asks for; ContentError on bad sources or on two
    tasks writing the same output."""
    tasks = []
    for discoverer in DISCOVERERS:
        tasks += discoverer.discover(source_root)
    owners = {}
    for task in tasks:
        for output in task.outputs:
            if output in owners:
                raise ContentError(f"{output}: made by both '{owners[output]}' and '{task.name}'")
            owners[output] = task.name
    return tasks


def build(source_root, out_root, manifest_path, jobs):
    """Brings out_root up to date with source_root; returns a BuildReport."""
    started = time.monotonic()
    report = BuildReport()
    source_root = os.path.abspath(source_root)
    os.makedirs(out_root, exist_ok=True)
    manifest = Manifest(manifest_path)
    try:
        tasks = discover(source_root)
    except ContentError as error:
        report.errors.append(str(error))
        return _finish(report, started)
    fingerprints = ToolFingerprints()
    keys = {task.name: _task_key(task, source_root, manifest, fingerprints) for task in tasks}
    report.removed = _remove_stale(tasks, manifest, out_root)
    stale = [task for task in tasks if not manifest.is_current(task.name, keys[task.name], out_root)]
    report.current = len(tasks) - len(stale)
    for task, error in _run(stale, source_root, out_root, jobs):
        if error:
            manifest.forget(task.name)
            report.errors.append(error)
        else:
            manifest.record(task.name, keys[task.name], task.outputs, out_root)
            report.built.append(task.name)
    used = {os.path.join(source_root, path) for task in tasks for path in task.inputs}
    manifest.save(used)
    return _finish(report, started)


def _finish(report, started):
    report.seconds = time.monotonic() - started
    return report


def _task_key(task, source_root, manifest, fingerprints):
    inputs = []
    for path in task.inputs:
        try:
            inputs.append([path, manifest.digest(os.path.join(source_root, path))])
        except FileNotFoundError:
            inputs.append([path, None])
    description = {"step": task.step, "tool": fingerprints.of(task.module), "params": task.params,
                   "outputs": task.outputs, "inputs": inputs}
    return hashlib.sha256(json.dumps(description, sort_keys=True).encode()).hexdigest()


def _remove_stale(tasks, manifest, out_root):
    wanted = {output for task in tasks for output in task.outputs}
    names = {task.name for task in tasks}
    removed = []
    for name, record in list(manifest.tasks.items()):
        for output in record["outputs"]:
            if output not in wanted and os.path.exists(os.path.join(out_root, output)):
                os.remove(os.path.join(out_root, output))
                _remove_empty_folders(out_root, os.path.dirname(output))
                removed.append(output)
        if name not in names:
            manifest.forget(name)
    return sorted(removed)


def _remove_empty_folders(out_root, relative_folder):
    while relative_folder:
        folder = os.path.join(out_root, relative_folder)
        if os.path.isdir(folder) and not os.listdir(folder):
            os.rmdir(folder)
        relative_folder = os.path.dirname(relative_folder)


def _run(tasks, source_root, out_root, jobs):
    ordered = sorted(tasks, key=lambda task: (-task.cost, task.name))
    if jobs <= 1 or len(ordered) <= 1:
        for task in ordered:
            yield task, run_task(task, source_root, out_root)
        return
    with ProcessPoolExecutor(max_workers=min(jobs, len(ordered))) as pool:
        futures = [(task, pool.submit(run_task, task, source_root, out_root)) for task in ordered]
        for task, future in futures:
            yield task, future.result()
