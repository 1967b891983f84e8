#!/usr/bin/env python3
"""Writes resources/Animators/Units/<kind>.json: one animator controller per arena unit kind.

Each has a bool per unit state it plays (a kind keeps only the move states it uses), the flags,
triggers and "Offset" the unit sets, an idle state and one state per action; the hooks that end
a sub-event are named by "Hook" events at the start of their state, and the clip events the body
answers (shakes, zooms, time scale, dust, grab and throw, death) sit at their keyframes. Bosses
start on a landing; the two that make an entrance end it there, and their moves wait for it."""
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
KIND_NUMBERS = [(n, v) for n, v in members("foundation/records/UnitNameType.h", "UNIT_NAME_TYPE_MEMBERS")
                if n != "EnumLength"]
KINDS = [n for n, _ in KIND_NUMBERS]
MOVES = ("Running", "JumpingUp", "Teleporting")
# States that hold until the next order rather than ending by themselves.
HELD = ("Waiting", "Null", "Recovering", "Defending", "Charging", "Anticipating")
# The death clips play once and end on the body's OnDeath: the unit leaves the field there.
DEATHS = ("Dieing", "DieingFallback")
FLAGS = ("IsUI", "IsEthereal", "Sleeping", "IsStunned")
TRIGGERS = ("OnStateChanged", "SmallJump", "OnHit", "OnBlock", "OnEvade", "OnCounterAttack", "OnDeathCutscene")
TELEPORTERS = re.compile(r"Mage|Lich|Bat|Eli|DemonBird")
# Bosses (kind numbers above 474) land when they come in; these two make an entrance first.
BOSS_FROM = 475
ENTRANCE_BOSSES = ("Boss_Saturnus", "Boss_Collector_1")

# How long a state's clip is, when not the usual half second.
LENGTHS = {"Attacking_Critical": 1.0, "BodySlaming": 1.2, "PowerAttacking": 0.8, "Pummeling": 0.9,
           "Channeling": 1.0, "FireBreathing": 1.0, "Dieing": 0.8, "DieingFallback": 0.8}

# The clip events of each state at their keyframes, as shares of the clip: (share, function[, parameter]).
# A parameter is an int unless it is a float.
EVENTS = {
    "Running": [(0.25, "PlayFootstep"), (0.75, "PlayFootstep")],
    "JumpingUp": [(0.0, "CreateDust"), (0.9, "PlayFootstep")],
    "Teleporting": [(0.0, "SetMotionTrail_ON"), (0.0, "CreateDustx2")],
    "Shouting": [(0.0, "ShakeCameraUp"), (0.2, "AddParticlesForATime", 0.5)],
    "Scratching": [(0.5, "CreateDust")],
    "Falling": [(0.9, "ShakeCamera_Down"), (0.9, "CreateDustx2")],
    "FallingBack": [(0.9, "CreateDust")],
    "Attacking": [(0.0, "SetMotionTrail_ON"), (0.5, "ShakeCamera_Right")],
    "Attacking_Strong": [(0.0, "SoftZoom"), (0.5, "ShakeCamera_Horizontal"), (0.5, "CreateDust"),
                         (0.9, "ZoomToOrigin")],
    # A critical strike slows time around its blow and gives it back before the clip ends.
    "Attacking_Critical": [(0.0, "HardZoom"), (0.4, "StartSlowMotion"), (0.5, "ShakeCamera_Vertical"),
                           (0.5, "FlickerNormal"), (0.6, "EndSlowMotion"), (0.9, "ZoomToOrigin")],
    "Blocking": [(0.3, "ShakeCamera_Left")],
    "ChargingShort": [(0.0, "AddParticlesForATime", 0.5)],
    "ReceivingHardHit": [(0.0, "ShakeCamera_Horizontal")],
    "BreakingShield": [(0.5, "ShakeCamera_Horizontal"), (0.5, "FlickerNormal")],
    "Dieing": [(0.9, "OnDeath")],
    "DieingFallback": [(0.9, "OnDeath")],
    "Smashing": [(0.5, "ShakeCamera_Vertical"), (0.5, "CreateDustx2")],
    # A grab: take hold, a scream, then the throw; the target's landing ends the sub-event.
    "BodySlaming": [(0.1, "GrabTarget"), (0.2, "MakeTargetScream"), (0.3, "ShakeCamera_Right"),
                    (0.35, "ReleaseTarget")],
    "Channeling": [(0.0, "DimScreen"), (0.9, "UnDimScreen")],
    "OnDropOfDeath": [(0.5, "ShakeCamera_Down"), (0.5, "CreateDustx2"), (0.5, "FlickerNormal")],
    "FireBreathing": [(0.0, "SoftZoom"), (0.9, "ZoomToOrigin")],
    "KrustnaSmaking": [(0.5, "ShakeCamera_Horizontal"), (0.5, "CreateDust")],
    "PowerAttacking": [(0.0, "SoftZoom"), (0.5, "ShakeCamera_Down"), (0.5, "CreateDustx2"), (0.9, "ZoomToOrigin")],
    "Pummeling": [(0.3, "ShakeCamera_Left"), (0.6, "ShakeCamera_Right"), (0.9, "ShakeCamera_Vertical")],
    "Piercing": [(0.5, "ShakeCamera_Right")],
    "Backstabbing": [(0.0, "SetMotionTrail_ON"), (0.5, "ShakeCamera_Left")],
    "MultiShooting": [(0.3, "ShakeCamera_Right"), (0.6, "ShakeCamera_Right")],
}
# The state an action's collision step enters, for the hooks and events the controller must carry.
CASTING_MOMENT = 0.5


def event(length, share, function, parameter=None):
    e = {"time": round(length * share, 3), "function": function}
    if isinstance(parameter, float):
        e["float"] = parameter
    elif isinstance(parameter, int):
        e["int"] = parameter
    return e


def hook(name):
    return {"time": 0, "function": "Hook", "string": name}


def controller(kind, number):
    moves = ("Teleporting",) if TELEPORTERS.search(kind) else ("Running", "JumpingUp")
    states = [s for s in STATES if s not in MOVES or s in moves]
    params = [{"name": s, "type": "Bool"} for s in states if s != "Null"]
    params += [{"name": f, "type": "Bool"} for f in FLAGS]
    params += [{"name": t, "type": "Trigger"} for t in TRIGGERS]
    params.append({"name": "Offset", "type": "Float"})
    anim_states = [{"name": "Idle", "length": 1, "loop": True, "events": [hook("OnIdle")]}]
    transitions = []
    boss = number >= BOSS_FROM
    default = "Idle"
    if boss:
        # The way in: a boss drops onto the field and lands with a shake.
        landing = [hook("BossLanding"), event(0.5, 0.5, "CreateDustx2")]
        if kind in ENTRANCE_BOSSES:
            landing.append(hook("OnUnitFinishAppearing"))
            anim_states.append({"name": "Entrance", "length": 1.0, "loop": False,
                                "events": [hook("OnUnitFinishAppearing"), event(1.0, 0.0, "SoftZoom")]})
            transitions.append({"from": "Entrance", "to": "Landing", "exitTime": 1})
            default = "Entrance"
        else:
            default = "Landing"
        anim_states.append({"name": "Landing", "length": 0.5, "loop": False, "events": landing})
        transitions.append({"from": "Landing", "to": "Idle", "exitTime": 1})
    for s in states:
        if s in ("Null", "Waiting"):
            continue
        held = s in HELD or s in MOVES
        length = LENGTHS.get(s, 0.5)
        state = {"name": s, "length": length, "loop": held}
        events = []
        if not held and s not in DEATHS:
            events.append(hook("ActionStartEnd"))
        if s == "Casting":
            # The cast moment: the missile leaves, or a spell without one ends here.
            events.append(event(length, CASTING_MOMENT, "OnCast"))
        if s == "OnDropOfDeath" and boss:
            events.append(hook("BossLanding"))
        events += [event(length, *e) for e in EVENTS.get(s, [])]
        if events:
            state["events"] = events
        anim_states.append(state)
        transitions.append({"from": "Any", "to": s, "conditions": [{"parameter": s, "mode": "If"}]})
        if held:
            transitions.append({"from": s, "to": "Idle", "conditions": [{"parameter": "Waiting", "mode": "If"}]})
        elif s not in DEATHS:
            transitions.append({"from": s, "to": "Idle", "exitTime": 1})
    if kind in ENTRANCE_BOSSES:
        # The way in runs while the entrance plays: a move's clip waits for the landing to end.
        entering = ("Entrance", "Landing")
        others = [st["name"] for st in anim_states if st["name"] not in entering]
        kept = []
        for t in transitions:
            if t["from"] == "Any" and t["to"] in MOVES:
                kept += [dict(t, **{"from": n}) for n in others if n != t["to"]]
            else:
                kept.append(t)
        transitions = kept
    return {"parameters": params, "defaultState": default, "states": anim_states, "transitions": transitions}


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
    for kind, number in KIND_NUMBERS:
        with open(os.path.join(OUT, kind + ".json"), "w") as f:
            json.dump(controller(kind, number), f, indent=1)
            f.write("\n")
    for name, data in HUB.items():
        with open(os.path.join(ROOT, "resources", "Animators", name + ".json"), "w") as f:
            json.dump(data, f, indent=1)
            f.write("\n")


if __name__ == "__main__":
    main()
