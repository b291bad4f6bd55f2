// For UIMaterialBlur: an image that is sharp at _BlurFactor 0 and smeared over 8 of its pixels at 1.
// The smear reaches beyond the sprite, so use it on an image that is in no atlas.
@name UI/MaterialBlur
@property float _BlurFactor

@pass premultiplied
vec4 Shade() {
  vec4 sum = vec4(0.0);
  // A sunflower's spiral covers the disc evenly.
  for (float i = 0.5; i < 24.0; ++i) {
    vec2 offset = vec2(cos(i * 2.39996), sin(i * 2.39996)) * sqrt(i / 24.0);
    vec4 color = texture(_MainTex, v_uv + offset * u_texelSize * 8.0 * _BlurFactor) * v_color;
    sum += vec4(color.rgb * color.a, color.a);
  }
  return sum / 24.0;
}
