#!/usr/bin/env python3
"""Writes content/NewBoxerAC 1.controller, the fighters' animator controller, and the small
controllers of the fight scene's other animators (content/Animators/).

The controller is authored here as tables (attacks, reactions, knock-outs, set pieces) so that
every attack state, its strike event and its reach curve come from one row. Run it after
changing a table and commit the generated file with it.
"""
import json
import os

# Held values ("Attack", "Passiv", "KO", "EndingInt", "SubmissionInt") enter their state from any
# state and leave it when the value is cleared (by the clip's end event or the fight code), so a
# held value never restarts its state.
# Layers: 0 body (idle, steps, set pieces, knock-outs), 1 hit reactions and dodges,
# 2 grappling (clinch, takedowns, ground game; "New State" = none), 3 attacks ("New State" =
# none), 4 guard ("NoBlock" = none), 5 getting up ("Layer5Idle" = none), 6 block intensity,
# 7 empty (keeps the ground pose at 8), 8 ground pose.

INTS = ["Attack", "Passiv", "KO", "EndingInt", "SubmissionInt", "GroundInt", "IdleInt", "Block",
        "DodgeInt", "CelebrationAnim"]
BOOLS = ["BlockUp", "Injured", "StartFight", "StopFightBool", "PlayerAhead", "ExitBool",
         "StepForward", "StepBackward", "StepLeft", "StepRight", "BigStepForward",
         "BigStepBackward", "BigStepLeft", "BigStepRight", "BigStepBackwardSkilled",
         "ForwardBool", "BackwardBool", "LeftBool", "RightBool", "BlockBreaker", "HardBreak",
         "RejectTacle"]
FLOATS = {"IdleFloat": 0, "IdleFloat2": 0, "Speed": 1, "MovementSpeed": 1,
          "MovementDistance": 0, "distance": 1}
GROUND_TRIGGERS = ["TripTakeDownAttacker", "TripTakeDownDefender", "ThrowDownAttacker",
                   "ThrowDownDefender", "SlamAttacker", "SlamDefender", "ArmbarAttacker",
                   "ArmbarDefender", "KneebarAttacker", "KneebarDefender", "GuitineAttacker",
                   "GuitineDefender", "GroundJabRight", "GroundJabLeft", "GRHammerRight",
                   "GRHammerLeft", "GRElbowRight", "GRElbowLeft", "GroundClinchTop",
                   "GroundClinchBottom", "GroundJabUpRight", "GroundJabUpLeft"]
TRIGGERS = ["DodgeStart", "BreakDodge", "Dodge1", "Dodge2", "Dodge3", "GettingUpContinue",
            "GettingUpFail", "CelebrationPunch"] + GROUND_TRIGGERS

# Which limb each attack id arms: L left hand, R right hand, K right low leg.
ARMED = {1: "L", 2: "L", 3: "L", 4: "R", 5: "R", 6: "R", 7: "L", 8: "L", 9: "L", 10: "R",
         11: "R", 12: "R", 13: "L", 14: "R", 15: "L", 16: "R", 17: "L", 18: "L", 19: "L",
         20: "L", 21: "R", 22: "R", 23: "L", 24: "L", 25: "R", 26: "L", 27: "R", 100: "L",
         101: "L", 102: "L", 103: "R", 104: "R", 105: "R", 106: "L", 107: "L", 108: "L",
         109: "R", 110: "R", 111: "R", 112: "L", 113: "R", 114: "R", 115: "L", 116: "R",
         117: "L", 118: "K", 119: "L", 120: "R", 121: "R", 122: "R", 123: "L", 124: "R"}
BONE = {"L": "mixamorig:LeftForeArm", "R": "mixamorig:RightForeArm", "K": "mixamorig:RightLeg"}
SIDE_X = {"L": 0.2, "R": -0.2, "K": -0.15}
BODY_SHOTS = set(range(7, 13)) | set(range(106, 112)) | {115, 116, 117}
# Dodgeable ids send the dodge check before the strike (the variant is the row's side).
DODGEABLE = set(range(1, 7))
# The basic punches name themselves to the tutorial's relay as the clip starts.
PUNCH_NAMES = {1: "Jab", 4: "Jab", 2: "Hook", 5: "Hook", 3: "Uppercut", 6: "Uppercut"}
PUNCH_NAMES.update({attack_id: "BodyPunch" for attack_id in range(7, 13)})
# The steps name their direction to the relay as they start.
STEP_NAMES = {"StepForward": "Forward", "StepBackward": "Backward", "StepLeft": "Left",
              "StepRight": "Right", "BigStepForward": "Forward", "BigStepBackward": "Backward",
              "BigStepLeft": "Left", "BigStepRight": "Right", "BigStepBackwardSkilled": "Backward"}
RELAY_TIME = 0.05


# How far forward of the shoulder the armed limb gets, in the fighter's space. A blow reaches
# about 0.3 farther in the distance between the fighters' roots: the computer throws its close
# blows below 1.25, its middle ones up to 1.65 and its long jabs up to 2.0, and dodges are
# checked within 1.85, so punches reach 1.9 and kicks, combos and super strikes 2.0. The knee
# is thrown from close in.
REACH_NEAR = 0.45
REACH_PUNCH = 1.6
REACH_KICK = 1.7
REACH_KNEE = 1.0
# The sweep from REACH_NEAR to the reach ends before EndOfHitTrigger closes the hit window.
REACH_SWEEP = 0.08


def attack_clip(attack_id):
    limb = ARMED[attack_id]
    if attack_id <= 12:
        length, strike, reach = 0.6, 0.25, REACH_PUNCH
    elif attack_id <= 27:
        length, strike, reach = 0.9, 0.4, REACH_KICK
    else:
        length, strike, reach = 1.2, 0.5, REACH_KICK
    if limb == "K":
        reach = REACH_KNEE
    height = 0.0 if attack_id in BODY_SHOTS else 0.5
    if limb == "K":
        height = 0.1
    x = SIDE_X[limb]
    events = []
    if attack_id in PUNCH_NAMES:
        events.append({"time": RELAY_TIME, "function": "Tutorial_Send_PunchString",
                       "string": PUNCH_NAMES[attack_id]})
    if attack_id in DODGEABLE:
        events.append({"time": round(strike - 0.1, 3), "function": "SendDodge",
                       "int": 1 if limb == "L" else 2})
    events.append({"time": strike, "function": "AttackFunction", "int": attack_id})
    events.append({"time": round(strike + 0.1, 3), "function": "EndOfHitTrigger"})
    events.append({"time": length, "function": "EndOfAttack"})
    # Armed at the strike with the limb close in, the blow sweeps out to its reach before the
    # hit window closes: an opponent anywhere from the clinch to the long jab is touched.
    keys = [[0, x, height, 0.15], [strike, x, height, REACH_NEAR],
            [round(strike + REACH_SWEEP, 3), x, height, reach], [length, x, height, 0.15]]
    return {"name": "Attack%d" % attack_id, "length": length, "events": events,
            "curves": [{"path": BONE[limb], "property": "localPosition", "keys": keys}]}


def clip(name, length, loop=False, events=None):
    c = {"name": name, "length": length}
    if loop:
        c["loop"] = True
    if events:
        c["events"] = events
    return c


def to(state, conds=None, exit_time=None, duration=0.0):
    t = {"to": state}
    if conds:
        t["conditions"] = conds
    if exit_time is not None:
        t["hasExitTime"] = True
        t["exitTime"] = exit_time
    if duration:
        t["duration"] = duration
    return t


def eq(p, v):
    return {"parameter": p, "mode": "equals", "threshold": v}


def neq(p, v):
    return {"parameter": p, "mode": "notEqual", "threshold": v}


def cond_if(p):
    return {"parameter": p, "mode": "if"}


def cond_ifnot(p):
    return {"parameter": p, "mode": "ifNot"}


PASSIV = list(range(1, 15)) + [30, 40, 41, 42, 50, 51, 52, 53, 130, 131, 132]
KO_IDS = [1, 2, 3, 4, 5, 6, 21, 22, 23, 999]
ENDINGS = [1, 2, 3, 4, 5, 6, 201]
# Set pieces played by name: name, clip length, loops. The taunts are every name the styles'
# "Taunts" lists hold (Styles/*.json): a corner's walk-on plays one of its style's.
SET_PIECES = [("StartAnimation", 2.0, True), ("WarmingUp2", 2.5, True), ("WarmingUpP1", 2.5, True),
              ("WarmingUpP2", 2.5, True), ("Taunt Audience", 2.0, False), ("Taunt Chest", 2.0, False),
              ("Taunt Gloves", 2.0, False), ("Taunt Wave", 2.0, False), ("PlayerSitting", 1.5, True),
              ("Drinking", 2.0, False), ("Sitting2", 1.5, True), ("VictoryJump", 1.6, True),
              ("Switch", 0.6, False)]
# The ending's poses, played by name; each holds (loops) until the scene ends.
ENDING_POSES = ([("SittingDazedKO", 2.0)] +
                [("Fence VICTORY %d" % n, 3.0) for n in range(8)] +
                [("CONFIDENT ENDING", 2.0), ("FinalIdleEnding_Winner", 2.5),
                 ("FinalIdleEnding_Looser", 2.5)])
STEPS = ["StepForward", "StepBackward", "StepLeft", "StepRight", "BigStepForward",
         "BigStepBackward", "BigStepLeft", "BigStepRight", "BigStepBackwardSkilled"]
# Each step carries the fighter over its clip by root motion in its own space (x right,
# z forward): step, clip length, displacement.
STEP_MOTION = {
    "StepForward": (0.45, (0, 0, 0.4)),
    "StepBackward": (0.45, (0, 0, -0.4)),
    "StepLeft": (0.45, (-0.4, 0, 0)),
    "StepRight": (0.45, (0.4, 0, 0)),
    "BigStepForward": (0.7, (0, 0, 0.8)),
    "BigStepBackward": (0.7, (0, 0, -0.8)),
    "BigStepLeft": (0.7, (-0.8, 0, 0)),
    "BigStepRight": (0.7, (0.8, 0, 0)),
    "BigStepBackwardSkilled": (0.7, (0, 0, -1.1)),
}


# The grappling layer (2). Both fighters of a pair play their own half: the attacker's clips
# call the grappling code, the defender's the hit reaction a few hundredths later.
# Clinch halves on "SubmissionInt": state, clip length, events.
CLINCH = [
    (200, "ClinchIdleAttacker", 1.25, [(0.0, "DisableClinchButton", None), (0.55, "Player1GroundAttack", 700)]),
    (202, "KneeClinchAttacker", 1.25, [(0.0, "DisableClinchButton", None), (0.55, "Player1GroundAttack", 700)]),
]
# The defender's half of both clinches: the strike lands 0.03 s after the attacker's.
CLINCH_DEFENDER = ("ClinchIdleDefnder", 1.25, [(0.58, "Get_LifeGround", 700)])
# Takedowns: attacker trigger, defender trigger, clip length, grab time, landing time. The grab
# (RejectTacle) nearly stops both clips while the takedown struggle runs; the landing
# (ActivateGroundLogic) comes well after it, once the clips run at full speed again.
TAKEDOWNS = [
    ("SlamAttacker", "SlamDefender", 3.0, 0.6, 2.3),
    ("ThrowDownAttacker", "ThrowDownDefender", 2.8, 0.5, 2.1),
    ("TripTakeDownAttacker", "TripTakeDownDefender", 2.5, 0.45, 1.9),
]
# Ground strikes of the top fighter and the reactions underneath: the same trigger on both
# fighters (the button sets it on both); strike state, reaction state, clip length, strike time.
GROUND_STRIKES = [
    ("GroundJabRight", "Ground_RightJab", "RightPunchDefender", 0.7, 0.3, 1),
    ("GroundJabLeft", "GroundLeftJab", "LeftPunchDefender", 0.7, 0.3, 2),
    ("GRHammerRight", "GRHammerRight", "HammerRightDefender", 1.0, 0.45, 1),
    ("GRHammerLeft", "GRHammerLeft", "HammerLeftDefender", 1.0, 0.45, 2),
    ("GRElbowRight", "GRElbowRight", "ElbowRightDefender", 0.9, 0.4, 1),
    ("GRElbowLeft", "GRElbowLeft", "ElbowLeftDefender", 0.9, 0.4, 2),
]
SPECIALS = {"GRHammerRight", "GRHammerLeft", "GRElbowRight", "GRElbowLeft"}
# Punches thrown from underneath and the top fighter's reactions: the same trigger on both (the
# underneath panel's buttons set it on both); strike state, reaction state, clip length, strike
# time, reaction code.
GROUND_STRIKES_UP = [
    ("GroundJabUpRight", "Ground_UpRightJab", "UpRightPunchDefender", 0.7, 0.3, 1),
    ("GroundJabUpLeft", "Ground_UpLeftJab", "UpLeftPunchDefender", 0.7, 0.3, 2),
]
# Submission holds (looping until the struggle ends them) and the hold of "SubmissionInt" 5/6.
HOLDS = ["ArmbarAttacker", "ArmbarDefender", "GuitineAttacker", "GuitineDefender", "KneebarAttacker",
         "KneebarDefender"]


def ev(time, function, value=None):
    e = {"time": time, "function": function}
    if isinstance(value, int):
        e["int"] = value
    elif isinstance(value, float):
        e["float"] = value
    return e


def grapple_layer(clips):
    states = [{"name": "New State"}]
    any_state = []
    # Leaving the ground or a refused takedown: "RejectTacle" (forced end, refusal) or the
    # release value 500 (any state, below).
    rejected = to("New State", [cond_if("RejectTacle")], duration=0.1)
    for value, name, length, events in CLINCH:
        clips.append(clip(name, length, loop=True, events=[ev(*e) for e in events]))
        states.append({"name": name, "clip": name,
                       "transitions": [to("New State", [eq("SubmissionInt", 0)], duration=0.1)]})
        any_state.append(to(name, [eq("SubmissionInt", value)], duration=0.05))
    name, length, events = CLINCH_DEFENDER
    clips.append(clip(name, length, loop=True, events=[ev(*e) for e in events]))
    states.append({"name": name, "clip": name,
                   "transitions": [to("New State", [eq("SubmissionInt", 0)], duration=0.1)]})
    for value in (201, 203):
        any_state.append(to(name, [eq("SubmissionInt", value)], duration=0.05))
    for attacker, defender, length, grab, land in TAKEDOWNS:
        clips.append(clip(attacker, length, events=[ev(0.1, "PlayGrapSound"), ev(grab, "RejectTacle"),
                                                    ev(round(land - 0.4, 3), "PlayGroundSound"),
                                                    ev(land, "ActivateGroundLogic")]))
        clips.append(clip(defender, length))
        for state, idle in ((attacker, "IdleAttacker"), (defender, "IdleDefender")):
            states.append({"name": state, "clip": state,
                           "transitions": [to("TakedownRefused", [cond_if("RejectTacle")], duration=0.1),
                                           to(idle, exit_time=1.0, duration=0.1)]})
            any_state.append(to(state, [cond_if(state)], duration=0.05))
    clips.append(clip("TakedownRefused", 0.8))
    states.append({"name": "TakedownRefused", "clip": "TakedownRefused",
                   "transitions": [to("New State", exit_time=1.0, duration=0.1)]})
    # On the ground: the top fighter's idle and strikes, the reactions underneath. From
    # underneath the roles swap: the fighter lying in "IdleDefender" strikes, the top fighter in
    # "IdleAttacker" takes the blow; both go back to their own idle.
    top = []
    bottom = []
    rows = [row + (False,) for row in GROUND_STRIKES] + [row + (True,) for row in GROUND_STRIKES_UP]
    for trigger, strike, reaction, length, at, side, up in rows:
        end = "EndOFGroundSpecial" if trigger in SPECIALS else "EndRegularAttack"
        strike_events = [ev(at, "Player1GroundAttack", side), ev(round(length - 0.05, 3), end),
                         ev(length, "EndGroundPunch")]
        clips.append(clip(strike, length, events=strike_events))
        clips.append(clip(reaction, length, events=[ev(0.0, "MoreIntensityBlock"),
                                                    ev(round(at + 0.03, 3), "Get_LifeGround", side),
                                                    ev(length, "LessIntensityBlock")]))
        striker_idle, struck_idle = ("IdleDefender", "IdleAttacker") if up else ("IdleAttacker", "IdleDefender")
        states.append({"name": strike, "clip": strike,
                       "transitions": [rejected, to(striker_idle, exit_time=1.0, duration=0.05)]})
        states.append({"name": reaction, "clip": reaction,
                       "transitions": [rejected, to(struck_idle, exit_time=1.0, duration=0.05)]})
        (bottom if up else top).append(to(strike, [cond_if(trigger)], duration=0.05))
        (top if up else bottom).append(to(reaction, [cond_if(trigger)], duration=0.05))
    clips.append(clip("IdleAttacker", 1.0, loop=True))
    clips.append(clip("IdleDefender", 1.0, loop=True))
    states.append({"name": "IdleAttacker", "clip": "IdleAttacker", "transitions": [rejected] + top})
    states.append({"name": "IdleDefender", "clip": "IdleDefender", "transitions": [rejected] + bottom})
    # Submissions: held until the struggle releases them (500) or the fight ends.
    for hold in HOLDS:
        clips.append(clip(hold, 1.5, loop=True))
        states.append({"name": hold, "clip": hold, "transitions": [rejected]})
        any_state.append(to(hold, [cond_if(hold)], duration=0.1))
    for value, name in ((5, "HoldAttacker"), (6, "HoldDefender")):
        clips.append(clip(name, 1.5, loop=True))
        states.append({"name": name, "clip": name,
                       "transitions": [rejected, to("New State", [eq("SubmissionInt", 0)], duration=0.1)]})
        any_state.append(to(name, [eq("SubmissionInt", value)], duration=0.1))
    # The ground clinch (from underneath, or the top fighter letting go): 501 keeps the fight on
    # the ground, back in the ground idles; the top fighter settles back on with a landing of
    # its own ("GroundClinchSettle" calls `ActivateGroundLogic`), so the ground game goes on.
    clips.append(clip("GroundClinchSettle", 0.5, events=[ev(0.45, "ActivateGroundLogic")]))
    states.append({"name": "GroundClinchSettle", "clip": "GroundClinchSettle",
                   "transitions": [rejected, to("IdleAttacker", exit_time=1.0, duration=0.05)]})
    for trigger, idle in (("GroundClinchTop", "GroundClinchSettle"), ("GroundClinchBottom", "IdleDefender")):
        clips.append(clip(trigger, 1.2, loop=True, events=[ev(0.2, "PlayGrapSound")]))
        states.append({"name": trigger, "clip": trigger,
                       "transitions": [rejected, to(idle, [eq("SubmissionInt", 501)], duration=0.1)]})
        any_state.append(to(trigger, [cond_if(trigger)], duration=0.1))
    # The release (500): both get up, back to physics; the clip's end clears "SubmissionInt".
    clips.append(clip("GrappleRelease", 1.0, events=[ev(0.5, "ActivatePhyisics"), ev(1.0, "SubmissionEndOF")]))
    states.append({"name": "GrappleRelease", "clip": "GrappleRelease",
                   "transitions": [to("New State", [eq("SubmissionInt", 0)], duration=0.1)]})
    any_state.insert(0, to("GrappleRelease", [eq("SubmissionInt", 500)], duration=0.1))
    return {"name": "Grapple", "weight": 1, "defaultState": "New State", "anyState": any_state,
            "states": states}


def build():
    params = ([{"name": n, "type": "int", "default": 0} for n in INTS] +
              [{"name": n, "type": "bool", "default": False} for n in BOOLS] +
              [{"name": n, "type": "float", "default": v} for n, v in FLOATS.items()] +
              [{"name": n, "type": "trigger"} for n in TRIGGERS])
    # The walk-in carries the fighter forward, 1 unit a second, until the director stops it.
    walk_in = clip("WalkIn", 1.0, loop=True)
    walk_in["rootMotion"] = [[0, 0, 0, 0], [1.0, 0, 0, 1.0]]
    clips = [clip("Idle", 1.2, loop=True), walk_in]
    base_states = []
    idle_back = [to("idle", exit_time=1.0, duration=0.1)]

    # Layer 0: idle, the walk-in, steps, set pieces, knock-outs, endings, ground.
    idle_transitions = [to("WalkIn", [cond_if("StartFight")], duration=0.1)]
    for step in STEPS:
        idle_transitions.append(to(step, [cond_if(step)], duration=0.05))
    base_states.append({"name": "idle", "clip": "Idle", "speedParameter": "Speed",
                        "transitions": idle_transitions})
    base_states.append({"name": "WalkIn", "clip": "WalkIn", "speedParameter": "MovementSpeed",
                        "transitions": [to("idle", [cond_ifnot("StartFight")], duration=0.1)]})
    for step in STEPS:
        length, (dx, dy, dz) = STEP_MOTION[step]
        step_clip = clip(step, length, events=[
            {"time": RELAY_TIME, "function": "Tutorial_Send_MoveString", "string": STEP_NAMES[step]},
            {"time": length, "function": "EndOfMovement"}])
        step_clip["rootMotion"] = [[0, 0, 0, 0], [length, dx, dy, dz]]
        clips.append(step_clip)
        base_states.append({"name": step, "clip": step, "speedParameter": "MovementSpeed",
                            "transitions": [to("idle", exit_time=1.0, duration=0.05)]})
    for name, length, loop in SET_PIECES:
        clips.append(clip(name, length, loop=loop))
        state = {"name": name, "clip": name}
        if not loop:
            state["transitions"] = idle_back
        else:
            state["transitions"] = [to("idle", [cond_if("StartFight")], duration=0.2)]
        base_states.append(state)
    # The ending's poses have no way out: the scene ends on them.
    for name, length in ENDING_POSES:
        clips.append(clip(name, length, loop=True))
        base_states.append({"name": name, "clip": name})
    # Warm-ups and sitting end when the fighter is placed and walks in ("StartFight").
    any_state = []
    for ko in KO_IDS:
        name = "KO%d" % ko
        clips.append(clip(name, 2.0, events=[{"time": 1.9, "function": "KnockDown_SoundF"}]))
        # The fall holds its last pose until "KO" is cleared.
        base_states.append({"name": name, "clip": name,
                            "transitions": [to("idle", [eq("KO", 0)], duration=0.3)]})
        any_state.append(to(name, [eq("KO", ko)], duration=0.05))
    clips.append(clip("KOWinner", 1.0, loop=True))
    base_states.append({"name": "KOWinner", "clip": "KOWinner",
                        "transitions": [to("idle", [neq("KO", 100)], duration=0.2)]})
    any_state.append(to("KOWinner", [eq("KO", 100)], duration=0.1))
    for ending in ENDINGS:
        name = "Ending%d" % ending
        clips.append(clip(name, 3.0, loop=ending == 201,
                          events=None if ending == 201 else [{"time": 3.0, "function": "EndingEnd"}]))
        base_states.append({"name": name, "clip": name,
                            "transitions": [to("idle", [eq("EndingInt", 0)], duration=0.2)]})
        any_state.append(to(name, [eq("EndingInt", ending)], duration=0.1))
    for celebration in range(11):
        name = "Celebration%d" % celebration
        clips.append(clip(name, 2.5, loop=True))
        base_states.append({"name": name, "clip": name})
        any_state.append(to(name, [cond_if("CelebrationPunch"), eq("CelebrationAnim", celebration)],
                            duration=0.1))
    clips.append(clip("InjuredWalk", 1.0, loop=True))
    base_states.append({"name": "Injured", "clip": "InjuredWalk",
                        "transitions": [to("idle", [cond_ifnot("Injured")], duration=0.2)]})
    idle_transitions.append(to("Injured", [cond_if("Injured")], duration=0.2))

    # Layer 1: hit reactions and dodges.
    react_states = [{"name": "New State"}]
    react_any = []
    for passiv in PASSIV:
        name = "Passiv%d" % passiv
        length = 0.5 if passiv < 100 else 0.8
        clips.append(clip(name, length, events=[{"time": length, "function": "EndOfPassiv"}]))
        # The reaction ends when its end event clears "Passiv".
        react_states.append({"name": name, "clip": name,
                             "transitions": [to("New State", [eq("Passiv", 0)], duration=0.05)]})
        react_any.append(to(name, [eq("Passiv", passiv)], duration=0.05))
    for dodge in ["Dodge1", "Dodge2", "Dodge3"]:
        clips.append(clip(dodge, 0.5, events=[{"time": 0.5, "function": "CancledDodge"}]))
        react_states.append({"name": dodge, "clip": dodge,
                             "transitions": [to("New State", exit_time=1.0, duration=0.05)]})
        react_any.append(to(dodge, [cond_if(dodge)], duration=0.05))
    clips.append(clip("DodgeStart", 0.4))
    react_states.append({"name": "DodgeStart", "clip": "DodgeStart",
                         "transitions": [to("New State", [cond_if("BreakDodge")]),
                                         to("New State", exit_time=1.0)]})
    react_any.append(to("DodgeStart", [cond_if("DodgeStart")]))

    # Layer 3: attacks.
    # Back to no attack: the fight code ends the attack and varies the idle pose (PunchesReset).
    attack_states = [{"name": "New State",
                      "behaviours": [{"type": "PunchesReset",
                                      "values": {"_name": "New State", "enter": True, "ResetDistance": True}}]},
                     {"name": "NoAttack", "transitions": [to("New State", exit_time=0.1)]},
                     {"name": "ExitAnim", "transitions": [
        to("New State", exit_time=0.2)]}]
    attack_any = []
    for attack_id in sorted(ARMED):
        c = attack_clip(attack_id)
        clips.append(c)
        # A clip played out also ends the attack, should the id have been written again on its
        # last frame.
        attack_states.append({"name": c["name"], "clip": c["name"], "speedParameter": "Speed",
                              "transitions": [to("New State", [eq("Attack", 0)], duration=0.05),
                                              to("New State", exit_time=1.0, duration=0.05)]})
        attack_any.append(to(c["name"], [eq("Attack", attack_id)], duration=0.05))
    # Special strikes 212 to 216 play the clips of 112 to 116.
    for special in range(212, 217):
        attack_any.append(to("Attack%d" % (special - 100), [eq("Attack", special)], duration=0.05))
    # A blow starts from no attack only: an id written while a blow runs (the computer writes one
    # every frame when its aggression lets it strike whenever the animator allows) waits for the
    # blow's end instead of cutting it off before its strike frame.
    attack_states[0]["transitions"] = attack_any
    attack_any = []

    # Layer 4: the guard.
    clips.append(clip("BlockUp", 0.4, loop=True))
    clips.append(clip("BlockHit", 0.35, events=[{"time": 0.35, "function": "EndOfBlock"}]))
    block_states = [
        {"name": "NoBlock", "transitions": [to("BlockUp", [cond_if("BlockUp")], duration=0.05)]},
        {"name": "BlockUp", "clip": "BlockUp",
         "transitions": [to("NoBlock", [cond_ifnot("BlockUp")], duration=0.05),
                         to("BlockHit", [{"parameter": "Block", "mode": "greater", "threshold": 0}])]},
        {"name": "BlockHit", "clip": "BlockHit",
         "transitions": [to("BlockUp", exit_time=1.0)]},
        {"name": "GuardBroken", "transitions": [to("NoBlock", [cond_ifnot("BlockBreaker")])]}]
    block_any = [to("GuardBroken", [cond_if("BlockBreaker")])]

    # Layer 5: getting up after a knock-down.
    clips.append(clip("GettingUp", 2.0, loop=True))
    clips.append(clip("GettingUpContinue", 1.5))
    clips.append(clip("GettingUpFail", 1.5))
    getup_states = [
        {"name": "Layer5Idle"},
        {"name": "getting_up", "clip": "GettingUp",
         "transitions": [to("GetUp", [cond_if("GettingUpContinue")], duration=0.1),
                         to("StayDown", [cond_if("GettingUpFail")], duration=0.1)]},
        {"name": "GetUp", "clip": "GettingUpContinue"},
        {"name": "StayDown", "clip": "GettingUpFail"}]

    layers = [
        {"name": "Base Layer", "defaultState": "idle", "anyState": any_state, "states": base_states},
        {"name": "Reactions", "weight": 1, "defaultState": "New State", "anyState": react_any,
         "states": react_states},
        grapple_layer(clips),
        {"name": "Attacks", "weight": 1, "defaultState": "New State", "states": attack_states},
        {"name": "Guard", "weight": 1, "defaultState": "NoBlock", "anyState": block_any,
         "states": block_states},
        {"name": "GettingUp", "weight": 0, "defaultState": "Layer5Idle", "states": getup_states},
        # The clips set the block intensity (1 or 0.65); the landing puts the ground pose at 0.9.
        {"name": "BlockIntensity", "weight": 0.65, "states": [{"name": "BlockIntensity"}]},
        {"name": "Layer7", "weight": 0, "states": [{"name": "Layer7Idle"}]},
        {"name": "GroundPose", "weight": 0, "states": [{"name": "GroundPose"}]},
    ]
    return {"name": "NewBoxerAC 1", "parameters": params, "clips": clips, "layers": layers}


def small(name, states, params=None, loop=True):
    """A one-layer controller of named looping states, played by name."""
    return {"name": name, "parameters": params or [],
            "clips": [clip(state, length, loop=loop) for state, length in states],
            "layers": [{"name": "Base Layer", "states": [{"name": state, "clip": state}
                                                         for state, _ in states]}]}


def shake_curve(keys):
    """Positions of the camera's "CamShake" child (the camera object itself stays put)."""
    return [{"path": "CamShake", "property": "localPosition", "keys": keys}]


def fight_camera():
    """The fight camera: following, the colour flash (played by name), a single shake on the
    trigger "CamShake" and a looping shake while "CamShakeLoop" is set."""
    shake = clip("CamShake", 0.3)
    shake["curves"] = shake_curve([[0, 0, 0, 0], [0.05, 0.04, -0.03, 0], [0.1, -0.03, 0.04, 0],
                                   [0.15, 0.03, 0.02, 0], [0.2, -0.02, -0.02, 0], [0.3, 0, 0, 0]])
    loop = clip("CamShakeLoop", 0.4, loop=True)
    loop["curves"] = shake_curve([[0, 0, 0, 0], [0.1, 0.02, -0.015, 0], [0.2, -0.015, 0.02, 0],
                                  [0.3, 0.015, 0.01, 0], [0.4, 0, 0, 0]])
    return {"name": "FightCamera",
            "parameters": [{"name": "CamShakeLoop", "type": "bool", "default": False},
                           {"name": "CamShake", "type": "trigger"}],
            "clips": [clip("Follow", 1.0, loop=True), clip("Colorize", 0.5, loop=True), shake, loop],
            "layers": [{"name": "Base Layer",
                        "anyState": [dict(to("CamShake", [cond_if("CamShake")]), canTransitionToSelf=True),
                                     to("CamShakeLoop", [cond_if("CamShakeLoop")])],
                        "states": [{"name": "Follow", "clip": "Follow"},
                                   {"name": "Colorize", "clip": "Colorize"},
                                   {"name": "CamShake", "clip": "CamShake",
                                    "transitions": [to("Follow", exit_time=1.0)]},
                                   {"name": "CamShakeLoop", "clip": "CamShakeLoop",
                                    "transitions": [to("Follow", [cond_ifnot("CamShakeLoop")])]}]}]}


def referee(name, states):
    """A referee: "Count" and "End" for the count, "Player1Wins" and "Player2Wins" for the
    verdict of the ending (the winner's arm raised)."""
    params = [{"name": n, "type": "bool", "default": False}
              for n in ("Count", "End", "Player1Wins", "Player2Wins")]
    if name != "RefEnding":
        return small(name, states, params)
    idle = states[0][0]
    raise_states = [("RaisePlayer1", "Player1Wins"), ("RaisePlayer2", "Player2Wins")]
    return {"name": name, "parameters": params,
            "clips": [clip(idle, states[0][1], loop=True)] +
                     [clip(state, 2.0, loop=True) for state, _ in raise_states],
            "layers": [{"name": "Base Layer", "defaultState": idle, "states": [
                {"name": idle, "clip": idle,
                 "transitions": [to(state, [cond_if(flag)], duration=0.2) for state, flag in raise_states]}] +
                [{"name": state, "clip": state} for state, _ in raise_states]}]}


def crew(name):
    """A corner crew member at the ending: idle until "Victory" (cheering) or "Defeat"."""
    outcomes = ("Victory", "Defeat")
    return {"name": name, "parameters": [{"name": n, "type": "bool", "default": False} for n in outcomes],
            "clips": [clip("CrewIdle", 2.0, loop=True)] + [clip(o, 2.0, loop=True) for o in outcomes],
            "layers": [{"name": "Base Layer", "defaultState": "CrewIdle", "states": [
                {"name": "CrewIdle", "clip": "CrewIdle",
                 "transitions": [to(o, [cond_if(o)], duration=0.2) for o in outcomes]}] +
                [{"name": o, "clip": o} for o in outcomes]}]}


def walking_referee():
    """The referee between the rounds and while he walks: the ring's zones set one of five
    bools as he walks through them, each with its walk (the middle's "Idle" stands)."""
    walks = [("Left", "RefWalkLeft"), ("Right", "RefWalkRight"), ("Forward", "RefWalkForward"),
             ("Backward", "RefWalkBackward")]
    c = referee("RefDefault", [("RefIdle", 1.5)] + [(state, 1.0) for _, state in walks])
    c["parameters"] += [{"name": p, "type": "bool", "default": False}
                        for p in ("Left", "Right", "Idle", "Forward", "Backward")]
    states = c["layers"][0]["states"]
    states[0]["transitions"] = [to(state, [cond_if(p)], duration=0.2) for p, state in walks]
    for (p, _), state in zip(walks, states[1:]):
        state["transitions"] = [to("RefIdle", [cond_ifnot(p)], duration=0.2)]
    return c


def laser_lights():
    """A laser spotlight of the mega arena: dark, sweeping while "MegaArena" is set (the light
    show's opening), then on at "TurnOnLights"."""
    return {"name": "LaserLights",
            "parameters": [{"name": "MegaArena", "type": "bool", "default": False},
                           {"name": "TurnOnLights", "type": "trigger"}],
            "clips": [clip("LasersOff", 1.0, loop=True), clip("LasersWaiting", 2.0, loop=True),
                      clip("LasersOn", 3.0, loop=True)],
            "layers": [{"name": "Base Layer",
                        "anyState": [to("LasersOn", [cond_if("TurnOnLights")])],
                        "states": [{"name": "LasersOff", "clip": "LasersOff",
                                    "transitions": [to("LasersWaiting", [cond_if("MegaArena")])]},
                                   {"name": "LasersWaiting", "clip": "LasersWaiting",
                                    "transitions": [to("LasersOff", [cond_ifnot("MegaArena")])]},
                                   {"name": "LasersOn", "clip": "LasersOn"}]}]}


def selection(name, idle):
    """A selection-screen fighter: its own idle until "Ready" (the fight button), then the ready
    pose, back to the idle when cleared."""
    return {"name": name, "parameters": [{"name": "Ready", "type": "bool", "default": False}],
            "clips": [clip(idle, 2.5, loop=True), clip("Ready", 1.5, loop=True)],
            "layers": [{"name": "Base Layer", "defaultState": idle, "states": [
                {"name": idle, "clip": idle, "transitions": [to("Ready", [cond_if("Ready")], duration=0.2)]},
                {"name": "Ready", "clip": "Ready",
                 "transitions": [to(idle, [cond_ifnot("Ready")], duration=0.2)]}]}]}


# The scene's other animators: intro walk and greet, the referee's, the logo wipe, the count's
# number, the fight and corner cameras.
SCENE_CONTROLLERS = {
    # The mode screens' still previews and the league's icon pose ("KB_Idle_1", played from its start).
    "Animators/PoseAnimator Freeze": small("PoseAnimator Freeze", [("PoseAnimation", 1.0), ("KB_Idle_1", 1.0)]),
    "Animators/WalkIn": small("WalkIn", [("Walk", 1.0)]),
    "Animators/Greet": small("Greet", [("Greet", 7.0)]),
    "Animators/RefGreet": referee("RefGreet", [("RefGreet", 7.0)]),
    "Animators/RefDefault": walking_referee(),
    "Animators/RefCounting": referee("RefCounting", [("Counting", 1.0)]),
    "Animators/RefEnding": referee("RefEnding", [("RefRaiseHand", 2.0)]),
    "Animators/BlueCrew": crew("BlueCrew"),
    "Animators/RedCrew": crew("RedCrew"),
    "Animators/LogoTransition": small("LogoTransition", [("Empty", 1.0), ("BoxingLogoAnim", 1.0)],
                                      loop=False),
    "Animators/CountText": small("CountText", [("Empty", 1.0), ("Start", 0.5)], loop=False),
    "Animators/FightCamera": fight_camera(),
    "Animators/CornerCamera": small("CornerCamera", [("Pan", 3.0)]),
    # The re-enactment's three fixed cameras and their sub-cameras: at rest, the colour flash and
    # each camera's 2.5 s move.
    "Animators/ReplayCamera": small("ReplayCamera", [("Still", 1.0), ("Colorize", 0.5), ("FirstReplayCamAnim", 2.5),
                                                     ("SecondReplayCamReplay", 2.5), ("ThirdAnimationReplay", 2.5)]),
    "Animators/LaserLights": laser_lights(),
    # The selection screen's two fighters, facing each other.
    "Animators/SelectionAnimP1": selection("SelectionAnimP1", "SelectionIdleP1"),
    "Animators/SelectionAnimP2": selection("SelectionAnimP2", "SelectionIdleP2"),
    # The press conference's two fighters taunting each other.
    "Animators/Taunts Press P1": selection("Taunts Press P1", "TauntPressP1"),
    "Animators/Taunts Press P2": selection("Taunts Press P2", "TauntPressP2"),
    # A celebration's winner, arms up.
    "Animators/VictoryArmsUP": small("VictoryArmsUP", [("VictoryArmsUP", 2.0)]),
    # The move shop's purchase stamp: at rest, or stamping once.
    "Animators/Stamp": small("Stamp", [("New State", 1.0), ("StamAnimation", 0.5)], loop=False),
}


def write(root, path, data):
    full = os.path.join(root, path + ".controller")
    os.makedirs(os.path.dirname(full), exist_ok=True)
    with open(full, "w", encoding="utf-8") as out:
        json.dump(data, out, indent=1)
        out.write("\n")


def main():
    root = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "..", "content")
    write(root, "NewBoxerAC 1", build())
    for path, data in SCENE_CONTROLLERS.items():
        write(root, path, data)


if __name__ == "__main__":
    main()
