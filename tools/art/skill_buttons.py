"""The white shapes that a skill's button tints and sweeps like a clock."""
from svg import WHITE, circle, save


def draw():
    save("ui/skill_ring", 96, 96, f'<circle cx="48" cy="48" r="43.5" fill="none" stroke="{WHITE}" stroke-width="8"/>')
    save("ui/skill_cover", 96, 96, circle(48, 48, 47.5, WHITE, 0))
