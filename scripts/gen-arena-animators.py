#!/usr/bin/env python3
"""Writes resources/Animators/Units/<kind>.json: one animator controller per arena unit kind.

Each has a bool per unit state it plays (a kind keeps only the move states it uses), the flags,
triggers and "Offset" the unit sets, an idle state and one state per action; the hooks that end
a sub-event are named by "Hook" events at the start of their state."""
import json
import os
import re

ROOT = os.path.dirname(os.path.dirname(os.path.abspath(__file__)))
OUT = os.path.join(ROOT, "resources", "Animators", "Units")


def members(header, macro):
    text = open(os.path.join(ROOT, header)).read()
    body = text.split("#define " + macro, 1)[1].split("\n\n", 1)[0]
    return [(n, int(v)) for n, v in re.findall(r"X\((\w+), (\d+)\)", body)]


STATES = [n for n, _ in members("foundation/records/UnitState.h", "UNIT_STATE_MEMBERS")]
KINDS = [n for n, _ in members("foundation/records/UnitNameType.h", "UNIT_NAME_TYPE_MEMBERS") if n != "EnumLength"]
MOVES = ("Running", "JumpingUp", "Teleporting")
# States that hold until the next order rather than ending by themselves.
HELD = ("Waiting", "Null", "Recovering", "Defending", "Charging", "Anticipating", "Dieing", "DieingFallback")
FLAGS = ("IsUI", "IsEthereal", "Sleeping", "IsStunned")
TRIGGERS = ("OnStateChanged", "SmallJump", "OnHit", "OnBlock", "OnEvade", "OnCounterAttack", "OnDeathCutscene")
TELEPORTERS = re.compile(r"Mage|Lich|Bat|Eli|DemonBird")


def controller(kind):
    moves = ("Teleporting",) if TELEPORTERS.search(kind) else ("Running", "JumpingUp")
    states = [s for s in STATES if s not in MOVES or s in moves]
    params = [{"name": s, "type": "Bool"} for s in states if s != "Null"]
    params += [{"name": f, "type": "Bool"} for f in FLAGS]
    params += [{"name": t, "type": "Trigger"} for t in TRIGGERS]
    params.append({"name": "Offset", "type": "Float"})
    anim_states = [{"name": "Idle", "length": 1, "loop": True,
                    "events": [{"time": 0, "function": "Hook", "string": "OnIdle"}]}]
    transitions = []
    for s in states:
        if s in ("Null", "Waiting"):
            continue
        held = s in HELD or s in MOVES
        state = {"name": s, "length": 0.5, "loop": held}
        if not held:
            state["events"] = [{"time": 0, "function": "Hook", "string": "ActionStartEnd"}]
        if s == "Casting":
            # The cast moment: the missile leaves, or a spell without one ends here.
            state["events"].append({"time": 0.25, "function": "OnCast"})
        anim_states.append(state)
        transitions.append({"from": "Any", "to": s, "conditions": [{"parameter": s, "mode": "If"}]})
        if held:
            transitions.append({"from": s, "to": "Idle", "conditions": [{"parameter": "Waiting", "mode": "If"}]})
        else:
            transitions.append({"from": s, "to": "Idle", "exitTime": 1})
    return {"parameters": params, "defaultState": "Idle", "states": anim_states, "transitions": transitions}


def triggered(states, params, triggers, idle="Idle", bools=()):
    """An idle state and one short state per trigger that returns to idle; a bool holds a pose."""
    anim_states = [{"name": idle, "length": 1, "loop": True}]
    transitions = []
    for trigger, length in triggers:
        anim_states.append({"name": trigger, "length": length, "loop": False})
        transitions.append({"from": "Any", "to": trigger, "conditions": [{"parameter": trigger, "mode": "If"}]})
        transitions.append({"from": trigger, "to": idle, "exitTime": 1})
    for name, state in bools:
        anim_states.append({"name": state, "length": 1, "loop": True})
        transitions.append({"from": idle, "to": state, "conditions": [{"parameter": name, "mode": "If"}]})
        transitions.append({"from": state, "to": idle, "conditions": [{"parameter": name, "mode": "IfNot"}]})
    anim_states += states
    return {"parameters": params, "defaultState": idle, "states": anim_states, "transitions": transitions}


# The hub's widgets and fighter pictures: resources/Animators/<name>.json.
HUB = {
    # A fighter drawn on a screen: idle jumps, the equip hop and a fixed pose.
    "ArenaFighterImage": triggered(
        [], [{"name": "IsFixed", "type": "Bool"}, {"name": "Jump", "type": "Trigger"},
             {"name": "Equip", "type": "Trigger"}],
        [("Jump", 0.4), ("Equip", 0.6)], bools=[("IsFixed", "Fixed")]),
    # The consumed item over a fighter: food and other items rise differently.
    "ArenaConsumedItem": triggered([], [{"name": "IsFood", "type": "Bool"}], [], bools=[("IsFood", "Food")]),
    # A currency's "+n" / "-n" pops once per change.
    "ArenaCurrencyDelta": triggered([], [{"name": "Update", "type": "Trigger"}], [("Update", 1.0)]),
    # A tapped decoration of the hub shakes.
    "ArenaBackgroundDecoration": triggered([], [{"name": "OnHit", "type": "Trigger"}], [("OnHit", 0.5)]),
}


def main():
    os.makedirs(OUT, exist_ok=True)
    for kind in KINDS:
        with open(os.path.join(OUT, kind + ".json"), "w") as f:
            json.dump(controller(kind), f, indent=1)
            f.write("\n")
    for name, data in HUB.items():
        with open(os.path.join(ROOT, "resources", "Animators", name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
