"""Everyone who appears in the game, and the rig that poses them.

All are drawn facing right with their feet at (0, 0). A head is drawn about its own centre and is some 72 units wide.
"""
