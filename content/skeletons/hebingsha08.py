"""The milkshake with jam 1 in the eating step, standing and drunk through the straw."""

from drink_skeleton import drink

skeleton = drink(1)
