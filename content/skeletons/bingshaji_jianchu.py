"""One drop of milkshake thrown out by the machine at full speed: "shuidifeijian" flings it up
in an arc, it lands with a splat and fades away."""

from skeleton_builder import EASE_IN, EASE_OUT, STEPPED, Skeleton

skeleton = Skeleton("bingshaji_jianchu", art=["art/machine/bingshaji_jianchu/*.svg"])
skeleton.bone("drop")
skeleton.slot("drop", "drop", attachment="drop")
skeleton.region("drop", "drop")
skeleton.region("drop", "splat")

flight = skeleton.animation("shuidifeijian")
flight.translate("drop", (0, 0, 0, EASE_OUT), (0.25, 40, 100, EASE_IN), (0.5, 70, 0))
flight.rotate("drop", (0, 0), (0.5, -40, STEPPED), (0.52, 0))
flight.scale("drop", (0, 0.4, 0.4, EASE_OUT), (0.15, 1, 1, STEPPED), (0.5, 1.3, 0.7, EASE_OUT), (0.62, 1, 1))
flight.attachment("drop", (0, "drop"), (0.5, "splat"))
flight.color("drop", (0, "ffffffff", STEPPED), (0.6, "ffffffff"), (0.8, "ffffff00"))
