import base64
import gzip
import plistlib
import unittest

from content_test_support import solid_image
from particle_plist import ParticleError, emitter_plist
from rgba import read_png, write_png

TEXTURE = write_png(solid_image(4, 4, (255, 240, 200, 255)))


def emitter(**fields):
    return plistlib.loads(emitter_plist(fields, TEXTURE, "spark.png", "spark"))


class ParticlePlistTest(unittest.TestCase):
    def test_a_definition_becomes_the_designer_keys(self):
        data = emitter(mode="gravity", maxParticles=30, lifespan=[1.5, 0.5], angle=90, speed=[100, 20],
                       gravity=[0, -50], positionVariance=[10, 2], startSize=[20, 4],
                       startColor="ff800080", finishColor=[0, 0.5, 1, 0], blend="additive",
                       radialAcceleration=[5, 1], tangentialAcceleration=[-3, 2])
        expected = {
            "emitterType": 0, "maxParticles": 30, "duration": -1.0,
            "particleLifespan": 1.5, "particleLifespanVariance": 0.5, "angle": 90.0, "angleVariance": 0.0,
            "speed": 100.0, "speedVariance": 20.0, "gravityx": 0.0, "gravityy": -50.0,
            "sourcePositionVariancex": 10.0, "sourcePositionVariancey": 2.0,
            "startParticleSize": 20.0, "startParticleSizeVariance": 4.0,
            "startColorRed": 1.0, "startColorGreen": 0.502, "startColorBlue": 0.0, "startColorAlpha": 0.502,
            "finishColorRed": 0.0, "finishColorGreen": 0.5, "finishColorBlue": 1.0, "finishColorAlpha": 0.0,
            "blendFuncSource": 770, "blendFuncDestination": 1,
            "radialAcceleration": 5.0, "radialAccelVariance": 1.0,
            "tangentialAcceleration": -3.0, "tangentialAccelVariance": 2.0,
            "textureFileName": "spark.png", "yCoordFlipped": 1, "configName": "spark",
        }
        self.assertEqual({key: data[key] for key in expected}, expected)

    def test_absent_fields_take_the_format_defaults(self):
        data = emitter(lifespan=1)
        self.assertEqual(data["finishParticleSize"], -1.0)  # -1: keep the start size
        self.assertEqual((data["blendFuncSource"], data["blendFuncDestination"]), (770, 771))
        self.assertEqual([data["startColor" + c] for c in ("Red", "Green", "Blue", "Alpha")], [1.0] * 4)
        self.assertEqual(data["finishColorVarianceAlpha"], 0.0)
        self.assertEqual(emitter(lifespan=1, mode="radial", maxRadius=[80, 5])["emitterType"], 1)

    def test_the_texture_is_embedded_as_gzip_and_base64(self):
        packed = base64.b64decode(emitter(lifespan=1)["textureImageData"])
        self.assertEqual(packed[:2], b"\x1f\x8b")
        self.assertEqual(read_png(gzip.decompress(packed)).tobytes(), read_png(TEXTURE).tobytes())
        self.assertEqual(emitter_plist({"lifespan": 1}, TEXTURE, "a.png", "a"),
                         emitter_plist({"lifespan": 1}, TEXTURE, "a.png", "a"))

    def test_unwritable_fields_name_the_field(self):
        cases = [
            ({"lifespan": 0}, "lifespan"),
            ({"lifespan": 1, "mode": "spiral"}, "mode"),
            ({"lifespan": 1, "maxParticles": 0}, "maxParticles"),
            ({"lifespan": 1, "startColor": [255, 0, 0, 255]}, "startColor"),
            ({"lifespan": 1, "finishColor": "red"}, "finishColor"),
            ({"lifespan": 1, "blend": "glow"}, "blend"),
            ({"lifespan": [1, 2, 3]}, "lifespan"),
            ({"lifespan": 1, "gravity": 5}, "gravity"),
        ]
        for definition, field in cases:
            with self.subTest(field=field, definition=definition):
                with self.assertRaisesRegex(ParticleError, f"'{field}'"):
                    emitter_plist(definition, TEXTURE, "a.png", "a")


if __name__ == "__main__":
    unittest.main()
