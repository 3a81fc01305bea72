#!/usr/bin/python3
"""Whole-process episodes: a program's real executable, started with the accessibility bridge on
under a private X server and session bus, driven through the accessibility bus as a screen reader or
voice control drives it (controls found by their role and caption, pressed by their accessible
action, prompts answered in their text field), and ended by one of its endings. The process must
exit with status 0, never by a signal, and leave its results file (and, when it printed, its PDF).

  whole_process.py --list PROGRAM                 the program's episodes, one a line
  whole_process.py --dump EXECUTABLE              the controls a screen reader finds on its first form
  whole_process.py PROGRAM EXECUTABLE [EPISODE...] runs those episodes (all when none is named)

Exit status: 0 when every episode held, 1 when one failed, 77 when a tool it needs is missing
(Xvfb, dbus-daemon, at-spi2-core, python3-dbus, python3-xlib, poppler-utils: setup.sh installs them)
or every episode chosen was skipped (one that plants another user's file, where the tests do not
run as root).
"""
import os
import random
import shutil
import signal
import subprocess
import sys
import tempfile
import time

STEP_WAIT = 15.0  # seconds a control may take to appear (sanitizer builds start slowly)
EXIT_WAIT = 15.0  # seconds the process may take to end after its ending
ACTION_REPLY = 5.0  # seconds an accessible action may take to return (its Click runs after it)
CLOSE_ANSWER = 5.0  # seconds a close request at a random moment may take to end the program


# --- The episodes -----------------------------------------------------------------------------
# A step is a tuple: ("press", caption[, window]) a push button; ("choose", caption[, window[,
# frame]]) an option button (in the frame of that caption where several frames offer the caption);
# ("answer", text or None[, "click"]) the input prompt: a mouse click into its field when asked,
# text typed in its field (None keeps the default), then OK; ("notice"[, text]) OK on a notice (that
# must say the text, {work} standing for the episode's folder); ("close", window) the window's close
# box (None: the window in front); ("saved"[, results file]) waits until the results file holds what
# was saved; ("gone", caption) waits until no control of that caption shows (a run under way hides
# its button); ("shown", caption) waits until a control of that caption shows; ("click text"[,
# "wait"]) a mouse click into every text the program's windows show (once one shows: a field, a
# picture box read as text), as a student clicks into a box to read it; ("close soon", window,
# seconds) the window's close box at a random moment within that many seconds; ("prompt",) waits
# until the input prompt shows; ("second program", results file[, steps]) the same executable
# started again in the same TEMP, as a student starts a second program of the suite: its start-up
# notice must name that results file (a name in TEMP), it takes the steps (or is ended by its close
# box) and must exit 0, and the first program's results file must be as it was before; ("printout
# holds the results"[, PDF, results file[, student]]) waits until the PDF (OMBRELLE_PRINTOUT, or
# that name in the folder) holds every line of the results file (simout.txt unless named), in order
# (its words, blanks aside), and then the student's name; ("plant link", name, target) a symbolic
# link of that name in the folder to a file of the student's, which must hold what it held when the
# program has ended; ("cut results", bytes) cuts that many bytes from the end of simout.txt, as a
# program outside the suite might; ("plant hard link", name, target) a second name in the folder for
# a file of the student's, and ("plant foreign file", name) a file of another user (nobody's, mode
# 0666), each of which must hold what it held when the program has ended; ("plant fifo", name) a
# FIFO; the plants that lead an episode are made before the program starts. ("start-up notice
# names", results file) waits until a label names that file in the folder; ("file size limit", bytes
# or None) sets (None: lifts) the limit on the size of the files the program writes, as prlimit
# does; ("says", text) waits until a showing label, text box or message says the text, ("says no
# more", text) until none does; ("no file", name) there is no such file in the folder; ("not a
# link", name) the name in the folder is no symbolic link. A notice step may give, third, the
# seconds within which the notice must come. Windows are named by their captions. The last step ends
# the program. An episode named in REPEATS runs that many times, each time in a fresh process; one
# named in EPISODE_ENV runs with those changes to its environment.

ENZYME_START = "Ombrelle: Enzyme Assay."
ENZYME_MAIN = "Ombrelle:  Enzyme Assay."
ENZYME_TO_MAIN = [("choose", "Enzyme 1"), ("press", "OK", ENZYME_START)]
ENZYME_EXPERIMENT = ENZYME_TO_MAIN + [
    ("choose", "pH of incubation"), ("answer", None), ("answer", None), ("press", "use these values"),
    ("choose", "no inhibitor"), ("press", "perform the incubations"), ("press", "save these results to print"), ("saved",)]

UREA_FORM = "Ombrelle: Urea Synthesis"
UREA_EXPERIMENT = [("press", "Vary ammonium ± arginine"), ("answer", "250"), ("answer", "50"),
                   ("press", "Perform the experiment"), ("press", "Save these results to print"), ("saved",)]
UREA_CANNOT_SAVE = "These results could not be saved: the results file cannot be written."
UREA_PRINT = [("press", "END"), ("press", "Print the results and end"), ("answer", "A Student")]
UREA_END = [("press", "END"), ("press", "End without printing")]
# The experiment saved into simout-2.txt, for a program that could not take simout.txt.
UREA_EXPERIMENT_IN_SIMOUT_2 = UREA_EXPERIMENT[:-1] + [("saved", "simout-2.txt")]
# A second Urea's experiment, saved in simout-2.txt and printed for Bee while the first one waits.
UREA_SECOND_PRINTS = [("press", "Vary ammonium ± arginine"), ("answer", "400"), ("answer", "100"),
                      ("press", "Perform the experiment"), ("press", "Save these results to print"),
                      ("saved", "simout-2.txt"), ("press", "END"), ("press", "Print the results and end"),
                      ("answer", "Bee"), ("printout holds the results", "Urea-printout.pdf", "simout-2.txt", "Bee"),
                      ("notice", "{work}/Urea-printout.pdf")]

QUORVEL = "Ombrelle: Energy balance."
QUORVEL_WEEK = [("choose", "Joules"), ("press", "OK"), ("press", "Choose a person to study"),
                ("press", "Study this person"), ("press", "Vary food intake"), ("choose", "20% under-feeding"),
                ("press", "OK")]

SIDRANE = "Ombrelle:  Nitrogen balance."
SIDRANE_WEEK = [("press", "Study this person"), ("press", "Essential amino acids"), ("choose", "Glycine"),
                ("press", "OK")]

MONDRIT = "Ombrelle : Radio-immunoassay."
MONDRIT_SCREENING = [("press", "Screen antisera for oestradiol binding"), ("choose", "no 1"), ("press", "OK")]

BRENNICK = "Ombrelle : Oxidative phosphorylation."
BRENNICK_SET_UP = [("press", "Set  incubation conditions"), ("choose", "malate"), ("choose", "500 nmol"),
                   ("choose", "oligomycin"), ("choose", "plus dinotrophenol")]
# The trace runs for eight seconds; the end button comes back when it is drawn.
BRENNICK_RUN = BRENNICK_SET_UP + [("press", "Perform the incubation"), ("press", "Save these results to print"),
                                  ("saved",), ("press", "end")]
# Malate with ADP, no inhibitor and no dinitrophenol, the trace drawn, then a click into each text
# box over it (the trace's labels) before the results are saved and the program ends.
BRENNICK_PLAIN_TRACE = [("press", "Set  incubation conditions"), ("choose", "malate"), ("choose", "500 nmol"),
                        ("choose", "none", None, "Inhibitor"), ("choose", "none", None, "Dinitrophenol"),
                        ("press", "Perform the incubation"), ("shown", "Save these results to print"),
                        ("click text",)]
BRENNICK_PLAIN_RUN = BRENNICK_PLAIN_TRACE + [("press", "Save these results to print"), ("saved",),
                                             ("press", "end"), ("click text",)]

MUTATE = "Ombrelle: Mutations in an exon."
CAVOLDE = "Ombrelle: Enzyme purification."
PEPTIDE = "Ombrelle:  Peptide sequence."
TARNWELL = "Electron transport and oxidative phosphorylation"

# The programs that keep a results file (the others save nothing).
KEEP_RESULTS = {"Enzyme", "Urea", "Quorvel", "Sidrane", "Mondrit", "Brennick"}

EPISODES = {
    "Enzyme": {
        "end-start-form": [("press", "END", ENZYME_START)],
        "closebox-start-form": [("close", ENZYME_START)],
        "closebox-at-random-moments": [("close soon", ENZYME_START, 2.0)],
        "end-without-printing": ENZYME_TO_MAIN + [("press", "END", ENZYME_MAIN),
                                                  ("press", "End without printing the results")],
        "closebox-main-form": ENZYME_EXPERIMENT + [("close", ENZYME_MAIN)],
        "print-and-end": ENZYME_EXPERIMENT + [("press", "END", ENZYME_MAIN),
                                              ("press", "Print the saved results and end"),
                                              ("answer", "A Student", "click"), ("notice",)],
        # Four bytes cut from the results file while the name is asked for: every line is still
        # there, the last one shorter, and the printout is not reported complete.
        "print-and-end-after-a-cut-in-the-last-line": ENZYME_EXPERIMENT + [
            ("press", "END", ENZYME_MAIN), ("press", "Print the saved results and end"), ("prompt",),
            ("cut results", 4), ("answer", "A Student"),
            ("notice", "The printout is not complete: the results file {work}/simout.txt no longer holds every result "
                       "saved in this run.")],
    },
    "Urea": {
        "end-without-printing": [("press", "END"), ("press", "End without printing")],
        "closebox": UREA_EXPERIMENT + [("close", UREA_FORM)],
        "print-and-end": UREA_EXPERIMENT + [("press", "END"), ("press", "Print the results and end"),
                                            ("answer", "A Student", "click"), ("notice",)],
        # A second program started while this one asks for the name: the results file is still held,
        # so the second takes a file of its own, and the printout holds every saved block.
        "print-and-end-while-a-second-starts": UREA_EXPERIMENT + [
            ("press", "END"), ("press", "Print the results and end"), ("prompt",), ("second program", "simout-2.txt"),
            ("answer", "A Student", "click"), ("printout holds the results",), ("notice",)],
        # No printer: while the first asks for the name, a second prints first and takes the PDF's
        # name; the first's printout goes to a file of its own, and each notice names its own PDF.
        "two-printouts-in-one-temp": UREA_EXPERIMENT + [
            ("press", "END"), ("press", "Print the results and end"), ("prompt",),
            ("second program", "simout-2.txt", UREA_SECOND_PRINTS), ("answer", "Aye"),
            ("printout holds the results", "Urea-printout-2.pdf", "simout.txt", "Aye"),
            ("printout holds the results", "Urea-printout.pdf", "simout-2.txt", "Bee"),
            ("notice", "{work}/Urea-printout-2.pdf")],
        # No printer and TEMP unset, so the folder is the shared temporary one, where a link was
        # planted at the PDF's name: its target is left alone and the printout takes the next name.
        "planted-link-at-the-printout-name": [("plant link", "Urea-printout.pdf", "essay.txt")] + UREA_EXPERIMENT + [
            ("press", "END"), ("press", "Print the results and end"), ("answer", "A Student"),
            ("printout holds the results", "Urea-printout-2.pdf", "simout.txt", "A Student"),
            ("notice", "{work}/Urea-printout-2.pdf")],
        # What stands at simout.txt and is not the student's own (a second name for the student's
        # thesis, another user's file anyone may write) is left as it is: the program uses
        # simout-2.txt and says so.
        "hard-link-at-the-results-file": [("plant hard link", "simout.txt", "thesis.txt"),
                                          ("start-up notice names", "simout-2.txt")] +
                                         UREA_EXPERIMENT_IN_SIMOUT_2 + UREA_END,
        "another-users-file-at-the-results-file": [("plant foreign file", "simout.txt"),
                                                   ("start-up notice names", "simout-2.txt")] +
                                                  UREA_EXPERIMENT_IN_SIMOUT_2 + UREA_END,
        # A symbolic link at simout.txt is passed over as well, and not removed: by then the name may
        # be another program's fresh file.
        "link-at-the-results-file": [("plant link", "simout.txt", "thesis.txt"),
                                     ("start-up notice names", "simout-2.txt")] +
                                    UREA_EXPERIMENT_IN_SIMOUT_2 + UREA_END,
        # At the path OMBRELLE_PRINTOUT names, a link to the student's essay is replaced by the PDF,
        # never written through; another user's file (mode 0666) is left alone, and the printout
        # refused with its reason.
        "link-at-the-asked-printout": [("plant link", "printout.pdf", "essay.txt")] + UREA_EXPERIMENT + UREA_PRINT + [
            ("printout holds the results", "printout.pdf", "simout.txt", "A Student"), ("not a link", "printout.pdf"),
            ("notice", "Your printout was saved as the PDF file")],
        "another-users-file-at-the-asked-printout": [("plant foreign file", "printout.pdf")] + UREA_EXPERIMENT +
                                                    UREA_PRINT + [
            ("notice", "the PDF file {work}/printout.pdf could not be written: it is another user's file")],
        # No printer, and the disk fills while the PDF is written (a file-size limit stands for it):
        # the student is told, and no broken PDF stays behind.
        "full-disk-while-printing": UREA_EXPERIMENT + [("file size limit", 2000)] + UREA_PRINT + [
            ("notice", "The printout could not be made: the PDF file {work}/Urea-printout.pdf could not be written"),
            ("no file", "Urea-printout.pdf")],
        # A FIFO at the path asked for is refused at once, not waited on until someone reads it.
        "fifo-at-the-asked-printout": [("plant fifo", "fifo.pdf")] + UREA_EXPERIMENT + UREA_PRINT + [
            ("notice", "the PDF file {work}/fifo.pdf could not be written: it is not a regular file", 1.0)],
        # A save on a full disk fails and says so, without killing the program; once there is room
        # again, a save works and takes the message down.
        "a-retry-that-saves-takes-the-failure-down": UREA_EXPERIMENT[:-2] + [
            ("file size limit", 0), ("press", "Save these results to print"), ("says", UREA_CANNOT_SAVE),
            ("file size limit", None), ("press", "Save these results to print"), ("saved",),
            ("says no more", UREA_CANNOT_SAVE)] + UREA_END,
    },
    "Quorvel": {
        "closebox-start-form": [("close", QUORVEL)],
        "end-without-printing": QUORVEL_WEEK + [("press", "End without printing")],
        "closebox-study-form": QUORVEL_WEEK + [("close", QUORVEL)],
        "print-and-end": QUORVEL_WEEK + [("press", "Print the results and end"), ("answer", "A Student", "click"),
                                         ("notice",)],
    },
    "Sidrane": {
        "end-without-printing": [("press", "End without printing")],
        "closebox-start-form": [("close", SIDRANE)],
        "end-without-printing-study-form": SIDRANE_WEEK + [("press", "End without printing")],
        "closebox-study-form": SIDRANE_WEEK + [("close", None)],
    },
    "Mondrit": {
        "end-without-printing": [("press", "END without printing the results")],
        "closebox-start-form": [("close", MONDRIT)],
        "closebox-screening": MONDRIT_SCREENING + [("close", None)],
        "print-and-end": MONDRIT_SCREENING + [("press", "Save these results to print"), ("saved",),
                                              ("press", "Print the results and end"), ("answer", "A Student", "click"),
                                              ("notice",)],
    },
    "Brennick": {
        "closebox-start-form": [("close", BRENNICK)],
        "closebox-during-the-trace": BRENNICK_SET_UP + [("press", "Perform the incubation"),
                                                        ("gone", "Perform the incubation"), ("close", BRENNICK)],
        "end-without-printing": BRENNICK_RUN + [("press", "end without printing the results")],
        "print-and-end": BRENNICK_RUN + [("press", "print the results and end"), ("answer", "A Student"),
                                         ("notice",)],
        "clicked-text-print-and-end": BRENNICK_PLAIN_RUN + [("press", "print the results and end"),
                                                            ("answer", "A Student", "click"), ("notice",)],
        "clicked-text-end-without-printing": BRENNICK_PLAIN_RUN + [("press", "end without printing the results")],
        "clicked-text-closebox": BRENNICK_PLAIN_TRACE + [("close", BRENNICK)],
        "clicked-text-closebox-during-the-trace": BRENNICK_SET_UP + [("press", "Perform the incubation"),
                                                                     ("click text", "wait"), ("close", BRENNICK)],
    },
    "mutate": {
        "end": [("press", "End")],
        "closebox-start-form": [("close", MUTATE)],
        "closebox-during-the-quiz": [("press", "sequence the exon"), ("choose", "Ala"), ("close", None)],
    },
    "Pelloric": {
        "end": [("press", "End")],
        "closebox-start-form": [("close", MUTATE)],
        "closebox-during-the-quiz": [("press", "sequence the exon"), ("choose", "Ala"), ("close", None)],
    },
    "Cavolde": {
        "end": [("press", "End")],
        "closebox-start-form": [("close", CAVOLDE)],
        "closebox-fractionation": [("press", "ammonium sulphate fractionation"), ("close", None)],
    },
    "Peptide": {
        "end": [("press", "END")],
        "closebox-start-form": [("close", PEPTIDE)],
        "closebox-next-form": [("press", "Select a new peptide"), ("press", "Continue"), ("close", None)],
    },
    "Tarnwell": {
        "end": [("press", "end")],
        "closebox": [("close", TARNWELL)],
        "closebox-at-random-moments": [("close soon", TARNWELL, 2.0)],
        "end-during-the-animation": [("press", "normal"), ("press", "end")],
        "closebox-during-the-animation": [("press", "normal"), ("gone", "normal"), ("close", TARNWELL)],
    },
}


# A close request sent at a random moment within two seconds of the first window, each time to a
# freshly started program, with no second request: every one must end the program.
REPEATS = {("Tarnwell", "closebox-at-random-moments"): 12, ("Enzyme", "closebox-at-random-moments"): 12}

# No PDF asked for, and no printer to be found (the print server named is not there), so a printout
# goes into a PDF beside the results file. None removes a variable; {work} is the episode's folder.
NO_PRINTER = {"OMBRELLE_PRINTOUT": None, "CUPS_SERVER": "{work}/no-print-server"}
EPISODE_ENV = {
    ("Urea", "two-printouts-in-one-temp"): NO_PRINTER,
    ("Urea", "planted-link-at-the-printout-name"): dict(NO_PRINTER, TEMP=None, TMPDIR="{work}"),
    ("Urea", "full-disk-while-printing"): NO_PRINTER,
    ("Urea", "fifo-at-the-asked-printout"): {"OMBRELLE_PRINTOUT": "{work}/fifo.pdf"},
}

# What the student's file that a link is planted to holds.
PLANTED = b"A student's essay, not to be written over.\n"
FOREIGN = b"Another user's file, not the student's.\n"
PLANTS = {"plant link", "plant hard link", "plant foreign file", "plant fifo"}


# --- The accessibility bus --------------------------------------------------------------------
ACCESSIBLE = "org.a11y.atspi.Accessible"
STATE_ENABLED, STATE_SHOWING, STATE_VISIBLE = 8, 25, 30
ROLES = {"press": {"push button"}, "choose": {"radio button"}, "text": {"text", "password text", "entry"},
         "label": {"label"},
         "window": {"frame", "filler", "dialog", "alert", "alert message", "window"}}


class Failure(Exception):
    pass


class Skipped(Exception):
    """The episode cannot be set up on this machine: it needs what only root may do."""


class Accessibility:
    def __init__(self, address, pid):
        import dbus
        self.dbus = dbus
        self.bus = dbus.bus.BusConnection(address)
        self.pid = pid
        self.app = None

    def obj(self, node):
        return self.bus.get_object(node[0], node[1], introspect=False)

    def name(self, node):
        return str(self.obj(node).Get(ACCESSIBLE, "Name", dbus_interface="org.freedesktop.DBus.Properties"))

    def role(self, node):
        return str(self.obj(node).GetRoleName(dbus_interface=ACCESSIBLE))

    def usable(self, node):
        bits = int(self.obj(node).GetState(dbus_interface=ACCESSIBLE)[0])
        return all(bits & (1 << b) for b in (STATE_ENABLED, STATE_SHOWING, STATE_VISIBLE))

    def children(self, node):
        return [(str(n), str(p)) for n, p in self.obj(node).GetChildren(dbus_interface=ACCESSIBLE)]

    def find_application(self):
        """The program's root in the registry: the proof that its bridge is on."""
        daemon = self.bus.get_object("org.freedesktop.DBus", "/org/freedesktop/DBus")
        for node in self.children(("org.a11y.atspi.Registry", "/org/a11y/atspi/accessible/root")):
            try:
                if int(daemon.GetConnectionUnixProcessID(node[0], dbus_interface="org.freedesktop.DBus")) == self.pid:
                    self.app = node
                    return True
            except self.dbus.DBusException:
                pass
        return False

    def windows(self):
        return [w for w in self.children(self.app) if self.role(w) in ROLES["window"] and self.usable(w)]

    def search(self, roles, caption=None, window=None, frame=None):
        """Usable controls of these roles (with this caption, blanks aside) in showing windows (in
        the frame of that caption)."""
        found = []

        def walk(node, in_frame):
            try:
                role = self.role(node)
                if not self.usable(node):
                    return
                if role in roles and in_frame and (caption is None or self.name(node).strip() == caption):
                    found.append(node)
                in_frame = in_frame or self.name(node).strip() == frame
                for child in self.children(node):
                    walk(child, in_frame)
            except self.dbus.DBusException:
                pass  # a control that went while it was being read

        for w in self.windows():
            if window is None or self.name(w).strip() == window:
                walk(w, frame is None)
        return found

    def within(self, node, roles, caption=None):
        """Usable controls of these roles (with this caption, blanks aside) inside node."""
        found = []

        def walk(n):
            try:
                if not self.usable(n):
                    return
                if self.role(n) in roles and (caption is None or self.name(n).strip() == caption):
                    found.append(n)
                for child in self.children(n):
                    walk(child)
            except self.dbus.DBusException:
                pass  # a control that went while it was being read

        for child in self.children(node):
            walk(child)
        return found

    def outline(self, node=None):
        """What shows in a window (every window when node is None), as role and name, for a
        failure's message."""
        parts = []

        def walk(n):
            try:
                if not self.usable(n):
                    return
                name = self.name(n).strip()
                if name or self.role(n) not in ("filler", "panel"):
                    parts.append(f"{self.role(n)} {name[:60]!r}")
                for child in self.children(n):
                    walk(child)
            except self.dbus.DBusException:
                pass

        for w in [node] if node is not None else self.windows():
            walk(w)
        return "; ".join(parts) or "nothing"

    def extents(self, node):
        """The control's place on the screen: x, y, width, height."""
        return [int(v) for v in self.obj(node).GetExtents(0, dbus_interface="org.a11y.atspi.Component")]

    def act(self, node, action_names):
        actions = [str(a[0]) for a in self.obj(node).GetActions(dbus_interface="org.a11y.atspi.Action")]
        for i, a in enumerate(actions):
            if a in action_names:
                # The action returns at once, before the Click it causes, which may open a prompt:
                # a screen reader waits for this reply.
                try:
                    self.obj(node).DoAction(i, dbus_interface="org.a11y.atspi.Action", timeout=ACTION_REPLY)
                except self.dbus.DBusException as e:
                    raise Failure(f"the action {a} on \"{self.name(node)}\" did not return within "
                                  f"{ACTION_REPLY:.0f} s ({e.get_dbus_name()})") from None
                return
        raise Failure(f"no action {action_names} among {actions}")

    def set_text(self, node, text):
        ok = self.obj(node).SetTextContents(text, dbus_interface="org.a11y.atspi.EditableText")
        if not ok:
            raise Failure("the prompt's text field refused the text")


def wait_for(what, probe, process, timeout=STEP_WAIT, seen=None):
    """Waits until probe returns something true, and returns it. seen, when given, tells what there
    was instead, for the failure."""
    deadline = time.monotonic() + timeout
    while time.monotonic() < deadline:
        if process.poll() is not None:
            raise Failure(f"the program ended (status {describe(process.returncode)}) while waiting for {what}")
        try:
            result = probe()
        except Exception as e:  # a control that went while it was being read: look again
            if "DBus" not in type(e).__name__:
                raise
            result = None
        if result:
            return result
        time.sleep(0.05)
    instead = ""
    if seen is not None:
        try:
            instead = f"; seen: {seen()}"
        except Exception as e:  # the program may be going
            instead = f"; nothing could be read ({type(e).__name__})"
    raise Failure(f"{what} did not appear within {timeout:.0f} s{instead}")


def describe(status):
    if status is None:
        return "still running"
    if status < 0:
        try:
            return f"signal {signal.Signals(-status).name}"
        except ValueError:
            return f"signal {-status}"
    return str(status)


# --- The close box ----------------------------------------------------------------------------
# What the last look for a window found on the screen: each window's name, and whether it could
# be closed; said when a window to close is not found.
CLOSE_BOX_SEEN = []


def close_box(display_name, caption, pid=None):
    """What a window manager's close box sends: WM_DELETE_WINDOW to the window of this caption (the
    one in front when several have it), or to the window in front when caption is None; only among
    the windows of the process pid when it is given (two programs may show the same caption)."""
    from Xlib import X, Xatom, display as xdisplay, protocol
    d = xdisplay.Display(display_name)
    try:
        root = d.screen().root
        protocols = d.intern_atom("WM_PROTOCOLS")
        delete = d.intern_atom("WM_DELETE_WINDOW")
        wm_pid = d.intern_atom("_NET_WM_PID")
        targets = []
        CLOSE_BOX_SEEN.clear()
        for w in root.query_tree().children:  # bottom to top
            try:
                name = w.get_wm_name()
                viewable = w.get_attributes().map_state == X.IsViewable
                CLOSE_BOX_SEEN.append(f"{name!r}{'' if viewable else ' (not viewable)'}")
                if pid is not None:
                    owner = w.get_full_property(wm_pid, Xatom.CARDINAL)
                    if owner is None or int(owner.value[0]) != pid:
                        continue
                if viewable and name is not None and (caption is None or name.strip() == caption):
                    targets.append(w)
            except Exception as e:
                CLOSE_BOX_SEEN.append(f"0x{w.id:x}: {type(e).__name__}")
        if not targets:
            return False
        event = protocol.event.ClientMessage(window=targets[-1], client_type=protocols, data=(32, [delete, X.CurrentTime, 0, 0, 0]))
        targets[-1].send_event(event, event_mask=X.NoEventMask)
        # Wait until the server has handled the request before hanging up: a server that finds a
        # client gone drops what it has not read from it yet, and the message never arrives.
        d.sync()
        return True
    finally:
        d.close()


# --- The mouse --------------------------------------------------------------------------------
def click_at(display_name, x, y):
    """A left click at this point of the screen, as the X server's test extension makes it."""
    from Xlib import X, display as xdisplay
    from Xlib.ext import xtest
    d = xdisplay.Display(display_name)
    try:
        xtest.fake_input(d, X.MotionNotify, x=x, y=y)
        d.sync()
        xtest.fake_input(d, X.ButtonPress, 1)
        d.sync()
        time.sleep(0.02)
        xtest.fake_input(d, X.ButtonRelease, 1)
        d.sync()
    finally:
        d.close()


def click_text_boxes(at, display_name, boxes=None):
    """A click into each of the boxes, or into each text box showing (a little in from its left
    edge); returns how many."""
    if boxes is None:
        boxes = at.search(ROLES["text"])
    for box in boxes:
        x, y, width, height = at.extents(box)
        click_at(display_name, x + min(8, max(width // 2, 0)), y + max(height // 2, 0))
        time.sleep(0.1)
    return len(boxes)


# --- A second program in the same TEMP ------------------------------------------------------------
def second_program(first, results_name, steps, moments, answers):
    """Starts the executable again with the first one's environment (its TEMP), as a student starts a
    second program of the suite: its start-up notice must name results_name in TEMP. Then it takes
    the steps, or without steps is ended by its close box, and must exit 0; the first program's
    results file must be as it was before."""
    session, work = first.session, first.work
    first_results = os.path.join(work, "simout.txt")
    with open(first_results, "rb") as f:
        before = f.read()
    expected = os.path.join(work, results_name)
    log_path = os.path.join(work, "second-stderr.txt")
    with open(log_path, "wb") as log:
        process = subprocess.Popen([first.executable], env=first.env, stdout=subprocess.DEVNULL, stderr=log, cwd=work)
    try:
        at = Accessibility(session.a11y_address, process.pid)
        wait_for("the second program on the accessibility bus", at.find_application, process)
        wait_for("the second program's first window", at.windows, process)
        notices = []

        def names_its_file():
            notices[:] = [at.name(n) for n in at.search(ROLES["label"])]
            return any(expected in n for n in notices)

        try:
            wait_for(f"the second program's notice naming {expected}", names_its_file, process)
        except Failure as e:
            said = [n for n in notices if "simout" in n]
            raise Failure(f"{e}; its notice says: {said[0] if said else '(no results file named)'}") from None
        if steps:
            try:
                run_steps(Run(session, first.executable, first.env, work, process, at), steps, moments, answers)
            except Failure as e:
                raise Failure(f"the second program: {e}") from None
            ending = "its ending"
        else:
            wait_for("the second program's window", lambda: close_box(session.display, None, process.pid), process)
            ending = "its close box"
        try:
            process.wait(timeout=EXIT_WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the second program did not end within {EXIT_WAIT:.0f} s of {ending}") from None
        if process.returncode != 0:
            raise Failure(f"the second program ended with {describe(process.returncode)}")
    except Failure as e:
        fail_with_error_stream(process, log_path, str(e), "the second program's")
    with open(first_results, "rb") as f:
        if f.read() != before:
            raise Failure("the second program changed the first program's results file")


def printout_holds(pdf, results, after=()):
    """Whether the PDF's text holds every line of the results file that is not empty, each line's
    words together, in the file's order, and then the lines after (the student's name in the
    closing line). None when the PDF cannot be read yet."""
    read = subprocess.run(["pdftotext", "-layout", pdf, "-"], stdout=subprocess.PIPE, stderr=subprocess.DEVNULL)
    if read.returncode != 0:
        return None
    printed = read.stdout.decode(errors="replace").split()
    with open(results, "rb") as f:
        lines = [line.split() for line in f.read().decode(errors="replace").splitlines()]
    lines += [line.split() for line in after]
    at = 0
    for words in lines:
        if not words:
            continue
        while at + len(words) <= len(printed) and printed[at:at + len(words)] != words:
            at += 1
        if at + len(words) > len(printed):
            return False
        at += len(words)
    return True


# --- One episode ------------------------------------------------------------------------------
class Session:
    """A private X server and session bus, with the accessibility bus up, for the whole run."""

    def __init__(self):
        self.folder = tempfile.mkdtemp(prefix="ombrelle-whole-")
        runtime = os.path.join(self.folder, "runtime")
        os.mkdir(runtime, 0o700)
        # The server picks a free display and writes its number, then a line end in a second write:
        # the pipe stays open until the line end is read, or the server stops at that write. It never
        # resets when its last client leaves: a client connecting during a reset is turned away.
        r, w = os.pipe()
        self.xvfb = subprocess.Popen(["Xvfb", "-displayfd", str(w), "-noreset", "-screen", "0", "1280x1024x24",
                                      "-nolisten", "tcp"], pass_fds=(w,), stdout=subprocess.DEVNULL,
                                     stderr=subprocess.DEVNULL)
        os.close(w)
        number = b""
        while not number.endswith(b"\n"):
            chunk = os.read(r, 16)
            if not chunk:
                break
            number += chunk
        os.close(r)
        number = number.decode().strip()
        if not number:
            raise Failure("Xvfb did not start")
        self.display = ":" + number
        self.env = {k: v for k, v in os.environ.items() if not k.startswith(("AT_SPI", "DBUS_", "QT_", "WAYLAND"))}
        self.env.update(DISPLAY=self.display, XDG_RUNTIME_DIR=runtime, HOME=self.folder)
        # The session bus, in a process group of its own so that the services it starts go with it.
        self.bus = subprocess.Popen(["dbus-daemon", "--session", "--nofork", "--print-address=1"], env=self.env,
                                    stdout=subprocess.PIPE, stderr=subprocess.DEVNULL, start_new_session=True)
        address = self.bus.stdout.readline().decode().strip()
        if not address:
            raise Failure("the session bus did not start")
        self.env["DBUS_SESSION_BUS_ADDRESS"] = address
        # Ask for the accessibility bus first: the bridge joins it only when it is there.
        import dbus
        session = dbus.bus.BusConnection(address)
        self.a11y_address = str(session.get_object("org.a11y.Bus", "/org/a11y/bus")
                                .GetAddress(dbus_interface="org.a11y.Bus"))

    def close(self):
        try:
            os.killpg(self.bus.pid, signal.SIGTERM)
        except ProcessLookupError:
            pass
        self.bus.wait()
        self.xvfb.terminate()
        self.xvfb.wait()
        shutil.rmtree(self.folder, ignore_errors=True)


def run_steps(run, steps, moments, answers):
    """Takes the steps on the running program: run holds its process, its accessibility root, its
    folder and its environment."""
    session, process, at, work, pdf = run.session, run.process, run.at, run.work, run.pdf
    for number, step in enumerate(steps, 1):
        kind = step[0]
        where = f"step {number} {step}"
        if kind in ("press", "choose"):
            window = step[2] if len(step) > 2 else None
            frame = step[3] if len(step) > 3 else None
            found = []

            def one_control():
                found[:] = at.search(ROLES[kind], step[1], window, frame)
                return found if len(found) == 1 else None

            node = wait_for(f"{where}: the one control \"{step[1]}\"" + (f" in \"{window}\"" if window else "") +
                            (f" in the frame \"{frame}\"" if frame else ""), one_control, process,
                            seen=lambda: f"{len(found)} such controls among {at.outline()}")
            at.act(node[0], {"Press"} if kind == "press" else {"Toggle", "Press"})
        elif kind == "answer":
            # The prompt's field and buttons may join the accessibility bus a moment after the prompt
            # itself: the prompt is taken once it holds the field and the OK that the step uses.
            def prompt_ready():
                for w in reversed([w for w in at.windows() if at.role(w) == "dialog"]):
                    field, ok = at.within(w, ROLES["text"]), at.within(w, ROLES["press"], "OK")
                    if field and ok:
                        return w, field, ok
                return None

            dialog, field, ok = wait_for(f"{where}: the input prompt with its text field and OK button", prompt_ready,
                                         process, seen=at.outline)
            if len(step) > 2 and step[2] == "click":
                click_text_boxes(at, session.display, field)
            if step[1] is not None:
                at.set_text(field[-1], step[1])
            at.act(ok[0], {"Press"})
            wait_for(f"{where}: the prompt to go", lambda: dialog not in at.windows(), process, seen=at.outline)
        elif kind == "notice":
            asked_at = time.monotonic()

            def notices():
                return [w for w in at.windows() if at.role(w) in ("alert", "alert message", "dialog")]

            wait_for(f"{where}: the notice", notices, process, timeout=step[2] if len(step) > 2 else STEP_WAIT,
                     seen=at.outline)
            if len(step) > 2 and time.monotonic() - asked_at > step[2]:
                raise Failure(f"{where}: the notice came after {time.monotonic() - asked_at:.1f} s")

            # The notice is taken once it holds its OK button, which may join the bus after its window.
            def notice_ready():
                for w in reversed(notices()):
                    ok = at.within(w, ROLES["press"], "OK")
                    if ok:
                        return w, ok
                return None

            alert, ok = wait_for(f"{where}: the notice's OK button", notice_ready, process, seen=at.outline)
            if len(step) > 1:
                text, said = step[1].format(work=work), []

                def says():
                    # Its text may join the accessibility bus a moment after the notice itself.
                    said[:] = names_in(at, alert)
                    return any(text in t for t in said)

                try:
                    wait_for("the notice's text", says, process, timeout=ACTION_REPLY)
                except Failure:
                    raise Failure(f"{where}: the notice says {' | '.join(t for t in said if t.strip())!r}") from None
            at.act(ok[0], {"Press"})
        elif kind == "saved":
            results = os.path.join(work, step[1] if len(step) > 1 else "simout.txt")
            wait_for("the saved block in the results file",
                     lambda: os.path.exists(results) and os.path.getsize(results) > 0, process)
        elif kind == "close":
            try:
                wait_for(f"the window \"{step[1] or 'in front'}\"", lambda: close_box(session.display, step[1]),
                         process)
            except Failure as e:
                raise Failure(f"{e}; the screen's windows: {', '.join(CLOSE_BOX_SEEN) or 'none'}") from None
        elif kind == "close soon":
            delay = moments.uniform(0, step[2])
            time.sleep(delay)
            wait_for(f"the window \"{step[1]}\"", lambda: close_box(session.display, step[1]), process)
            closed_at = time.monotonic()
            try:
                process.wait(timeout=CLOSE_ANSWER)
            except subprocess.TimeoutExpired:
                raise Failure(f"a close request {delay:.2f} s after the window came up did not end the program "
                              f"within {CLOSE_ANSWER:.0f} s") from None
            answers.append((delay, time.monotonic() - closed_at))
        elif kind == "shown":
            wait_for(f"\"{step[1]}\" to show", lambda: at.search(ROLES["press"] | ROLES["choose"], step[1]),
                     process)
        elif kind == "click text":
            if len(step) > 1 and step[1] == "wait":
                wait_for("a text box", lambda: at.search(ROLES["text"]), process)
            click_text_boxes(at, session.display)
        elif kind == "prompt":
            wait_for("the input prompt", lambda: [w for w in at.windows() if at.role(w) == "dialog"], process)
        elif kind == "second program":
            second_program(run, step[1], step[2] if len(step) > 2 else None, moments, answers)
        elif kind == "printout holds the results":
            printout = os.path.join(work, step[1]) if len(step) > 1 else pdf
            results = os.path.join(work, step[2] if len(step) > 2 else "simout.txt")
            student = step[3:]
            try:
                wait_for("the printout", lambda: printout_holds(printout, results) is not None, process)
                wait_for("every saved line in the printout", lambda: printout_holds(printout, results, student),
                         process)
            except Failure as e:
                raise Failure(f"{where}: {e}; the folder holds {', '.join(sorted(os.listdir(work)))}") from None
        elif kind in PLANTS:
            plant(step, work, run.planted)
        elif kind == "start-up notice names":
            expected = os.path.join(work, step[1])
            wait_for(f"a notice naming {expected}",
                     lambda: any(expected in at.name(n) for n in at.search(ROLES["label"])), process)
        elif kind == "file size limit":
            import resource
            soft = resource.RLIM_INFINITY if step[1] is None else step[1]
            resource.prlimit(process.pid, resource.RLIMIT_FSIZE, (soft, resource.RLIM_INFINITY))
        elif kind in ("says", "says no more"):
            wanted = kind == "says"
            wait_for(f"\"{step[1]}\" to {'show' if wanted else 'go'}",
                     lambda: any(step[1] in " ".join(t.split()) for t in shown_texts(at)) == wanted, process)
        elif kind == "no file":
            if os.path.lexists(os.path.join(work, step[1])):
                raise Failure(f"{where}: {step[1]} was left in the folder")
        elif kind == "not a link":
            if os.path.islink(os.path.join(work, step[1])):
                raise Failure(f"{where}: {step[1]} is still a symbolic link")
        elif kind == "cut results":
            results = os.path.join(work, "simout.txt")
            os.truncate(results, os.path.getsize(results) - step[1])
        elif kind == "gone":
            wait_for(f"\"{step[1]}\" to go", lambda: not at.search(ROLES["press"] | ROLES["choose"], step[1]),
                     process)
        else:
            raise Failure(f"{where}: no such step")
        if number < len(steps):
            time.sleep(0.05)


def plant(step, work, planted):
    """Puts in the folder what the step plants; planted gets each file that must be left as it was."""
    kind, name = step[0], os.path.join(work, step[1])
    if kind == "plant fifo":
        os.mkfifo(name, 0o600)
    elif kind == "plant foreign file":
        # Nobody's file: only root may give a file away (CI runs the episodes as root).
        if os.geteuid() != 0:
            raise Skipped("only root can plant another user's file")
        with open(name, "wb") as f:
            f.write(FOREIGN)
        os.chmod(name, 0o666)
        os.chown(name, 65534, 65534)
        planted[name] = FOREIGN
    else:
        target = os.path.join(work, step[2])
        with open(target, "wb") as f:
            f.write(PLANTED)
        (os.symlink if kind == "plant link" else os.link)(target, name)
        planted[target] = PLANTED


def shown_texts(at):
    """The names of the showing labels, text boxes and message panels, and the text they hold."""
    texts = []
    for node in at.search(ROLES["label"] | ROLES["text"] | {"notification"}):
        texts.append(at.name(node))
        try:
            texts.append(str(at.obj(node).GetText(0, -1, dbus_interface="org.a11y.atspi.Text")))
        except at.dbus.DBusException:
            pass
    return texts


class Run:
    """A program of an episode as it runs: what its steps act on."""

    def __init__(self, session, executable, env, work, process, at):
        self.session, self.executable, self.env, self.work, self.process, self.at = (
            session, executable, env, work, process, at)
        self.pdf = env.get("OMBRELLE_PRINTOUT")
        self.planted = {}  # the files that links were planted to, with what they held


def run_episode(session, program, executable, episode, moments, answers):
    """Runs one episode; returns remarks that are no failure. moments: the generator of the random
    moments of its close requests; answers gets (moment, seconds to the end) for each of them."""
    steps = EPISODES[program][episode]
    notes = []
    work = tempfile.mkdtemp(dir=session.folder, prefix=episode + "-")
    env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", QT_ACCESSIBILITY="1",
               TEMP=work, OMBRELLE_PRINTOUT=os.path.join(work, "printout.pdf"))
    for name, value in EPISODE_ENV.get((program, episode), {}).items():
        if value is None:
            env.pop(name, None)
        else:
            env[name] = value.format(work=work)
    env.setdefault("ASAN_OPTIONS", "detect_leaks=0")
    # What an episode plants first is there before the program starts, as a file left in a shared
    # folder is.
    planted = {}
    while steps and steps[0][0] in PLANTS:
        plant(steps[0], work, planted)
        steps = steps[1:]
    log_path = os.path.join(work, "stderr.txt")
    with open(log_path, "wb") as log:
        process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=log, cwd=work)
    at = None
    try:
        at = Accessibility(session.a11y_address, process.pid)
        wait_for("the program on the accessibility bus", at.find_application, process)
        wait_for("the program's first window", at.windows, process)
        run = Run(session, executable, env, work, process, at)
        run.planted.update(planted)
        run_steps(run, steps, moments, answers)
        try:
            process.wait(timeout=EXIT_WAIT)
        except subprocess.TimeoutExpired:
            raise Failure(f"the program did not end within {EXIT_WAIT:.0f} s of its ending")
        if process.returncode != 0:
            raise Failure(f"the program ended with {describe(process.returncode)}")
        if program in KEEP_RESULTS and not os.path.exists(os.path.join(work, "simout.txt")):
            raise Failure("the results file was not made")
        for target, held in run.planted.items():
            with open(target, "rb") as f:
                if f.read() != held:
                    raise Failure(f"the file {target}, that a link was planted to, was written")
        if episode.startswith("print") and run.pdf:
            with open(run.pdf, "rb") as f:
                if f.read(5) != b"%PDF-":
                    raise Failure("the printout is not a PDF")
        return notes
    except Exception as e:
        if isinstance(e, Skipped):
            if process.poll() is None:
                process.kill()
                process.wait()
            raise
        showing = ""
        if process.poll() is None and at is not None and at.app is not None:
            try:
                showing = "\n    its windows: " + "; ".join(
                    f"{at.role(w)} \"{at.name(w)}\"{'' if at.usable(w) else ' (hidden)'}" for w in at.children(at.app))
            except Exception:
                pass
        fail_with_error_stream(process, log_path, f"{e}{showing}", "its")


def fail_with_error_stream(process, log_path, message, whose):
    """Stops the process if it still runs and fails with the message and the end of its error stream."""
    if process.poll() is None:
        process.kill()
        process.wait()
    with open(log_path, "rb") as f:
        tail = f.read().decode(errors="replace").splitlines()[-30:]
    raise Failure(f"{message}\n    {whose} error stream ends:\n      " + "\n      ".join(tail)) from None


def names_in(at, node):
    """What a screen reader hears in the window: the names of everything in it."""
    names = []

    def walk(n):
        names.append(at.name(n))
        for c in at.children(n):
            walk(c)

    walk(node)
    return names


def missing_tools():
    missing = [t for t in ("Xvfb", "dbus-daemon") if not shutil.which(t)]
    if not os.path.exists("/usr/share/dbus-1/services/org.a11y.Bus.service"):
        missing.append("at-spi2-core")
    if not shutil.which("pdftotext"):
        missing.append("poppler-utils")
    for module, package in (("dbus", "python3-dbus"), ("Xlib", "python3-xlib")):
        try:
            __import__(module)
        except ImportError:
            missing.append(package)
    return missing


def dump(executable):
    """Starts the program with the bridge on and prints what a screen reader finds in its windows:
    the role and caption of every control showing, for writing a program's episodes."""
    session = Session()
    work = tempfile.mkdtemp(dir=session.folder)
    env = dict(session.env, QT_QPA_PLATFORM="xcb", QT_LINUX_ACCESSIBILITY_ALWAYS_ON="1", TEMP=work)
    process = subprocess.Popen([executable], env=env, stdout=subprocess.DEVNULL, stderr=subprocess.DEVNULL, cwd=work)
    try:
        at = Accessibility(session.a11y_address, process.pid)
        wait_for("the program on the accessibility bus", at.find_application, process)
        wait_for("the program's first window", at.windows, process)
        time.sleep(0.5)

        def walk(node, depth):
            if not at.usable(node):
                return
            print("  " * depth + f"{at.role(node)} \"{at.name(node)}\"")
            for child in at.children(node):
                walk(child, depth + 1)

        for w in at.windows():
            walk(w, 0)
    finally:
        process.kill()
        process.wait()
        session.close()
    return 0


def main(argv):
    if len(argv) == 3 and argv[1] == "--dump":
        return dump(os.path.realpath(argv[2]))
    if len(argv) == 3 and argv[1] == "--list":
        for name in EPISODES.get(argv[2], {}):
            print(name)
        return 0
    if len(argv) < 3 or argv[1] not in EPISODES:
        print(__doc__, file=sys.stderr)
        return 2
    program, executable, chosen = argv[1], os.path.realpath(argv[2]), argv[3:] or list(EPISODES[argv[1]])
    for name in chosen:
        if name not in EPISODES[program]:
            print(f"{program} has no episode {name}", file=sys.stderr)
            return 2
    missing = missing_tools()
    if missing:
        print("whole_process: skipped, missing " + ", ".join(missing), file=sys.stderr)
        return 77
    # The random moments of the close requests: a seed from the clock unless one is given, printed
    # with a failure so that its moments come again (WHOLE_PROCESS_SEED=N).
    seed = int(os.environ.get("WHOLE_PROCESS_SEED") or time.time_ns() % 1000000)
    moments = random.Random(seed)
    session = Session()
    failed = skipped = 0
    try:
        for name in chosen:
            start = time.monotonic()
            runs = REPEATS.get((program, name), 1)
            try:
                notes, answers = [], []
                for run in range(1, runs + 1):
                    try:
                        notes += run_episode(session, program, executable, name, moments, answers)
                    except Failure as e:
                        if runs == 1:
                            raise
                        raise Failure(f"run {run} of {runs} (WHOLE_PROCESS_SEED={seed}): {e}") from None
                if answers:
                    notes.append(f"{len(answers)} of {len(answers)} close requests, "
                                 f"{min(a[0] for a in answers):.2f} s to {max(a[0] for a in answers):.2f} s after the "
                                 f"window came up, each ended it (the slowest in {max(a[1] for a in answers):.2f} s)")
                print(f"{program} {name}: exited 0 ({time.monotonic() - start:.1f} s)" +
                      "".join(f"; {n}" for n in notes), flush=True)
            except Failure as e:
                failed += 1
                print(f"{program} {name}: FAILED: {e}", flush=True)
            except Skipped as e:
                skipped += 1
                print(f"{program} {name}: skipped: {e}", flush=True)
    finally:
        session.close()
    if failed:
        return 1
    return 77 if skipped == len(chosen) else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
