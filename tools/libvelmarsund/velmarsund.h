/* velmarsund.h: the Velmarsund Rotor calculation as a library with a C interface.
 *
 * velmarsund_calculate answers a request in rotorcalc's JSON format (one request or an array of
 * them, any mode) with the very bytes rotorcalc writes for it. velmarsund_rotor runs the rotor
 * calculation from plain numbers into a plain struct, with the same bits as the JSON path.
 *
 * Every call is reentrant and may run in several threads at once: no call changes anything that
 * another call sees. Texts the library hands out are freed with velmarsund_free.
 *
 * C99 and C++; no C++ type crosses this interface. */
#ifndef VELMARSUND_H
#define VELMARSUND_H

#include <stddef.h>
#include <stdint.h>

#if defined(_WIN32)
#  if defined(VELMARSUND_BUILDING_LIBRARY)
#    define VELMARSUND_API __declspec(dllexport)
#  else
#    define VELMARSUND_API __declspec(dllimport)
#  endif
#elif defined(__GNUC__)
#  define VELMARSUND_API __attribute__((visibility("default")))
#else
#  define VELMARSUND_API
#endif

/* The version of the interface: it changes only when a program built against an older one would
 * no longer work with this library (the number after ".so." on Linux). */
#define VELMARSUND_ABI_VERSION 1

#ifdef __cplusplus
extern "C" {
#endif

/* Status codes of the calls. */
enum velmarsund_status {
    VELMARSUND_OK = 0,               /* answered */
    VELMARSUND_INVALID_ARGUMENT = 1, /* a pointer the call needs is NULL */
    VELMARSUND_NOT_JSON = 2,         /* the request text is not JSON, or one request in it is larger than
                                        rotorcalc reads (rotorcalc's exit status 2) */
    VELMARSUND_REFUSED = 3,          /* velmarsund_rotor: the input cannot be computed */
    VELMARSUND_OUT_OF_MEMORY = 4,    /* the memory for the answer could not be had */
    VELMARSUND_FAULT = 5             /* any other fault; the message says which */
};

/* The program version of the library, e.g. "0.1"; a static text, not to be freed. */
VELMARSUND_API const char* velmarsund_version(void);

/* Answers `request` (`length` bytes of rotorcalc's JSON input, UTF-8; no terminating NUL needed)
 * and returns 0 with the answer in *answer: byte for byte what rotorcalc writes to standard output
 * for the same input, its closing newline included. A request that is refused is answered like
 * rotorcalc does, with {"error": ...}, and status 0.
 * Otherwise returns a velmarsund_status and *answer holds the message, the text rotorcalc writes
 * after "rotorcalc: " on standard error (e.g. "the input is not JSON: ..."). Either way *answer is
 * NUL-terminated, *answer_length (when answer_length is not NULL) its length without the NUL, and
 * the caller frees it with velmarsund_free. Only when even the message cannot be allocated is
 * *answer NULL (status VELMARSUND_OUT_OF_MEMORY). */
VELMARSUND_API int velmarsund_calculate(const char* request, size_t length, char** answer, size_t* answer_length);

/* Frees a text the library handed out; NULL is allowed. */
VELMARSUND_API void velmarsund_free(char* text);

/* One air state of a stream, the twelve fields of a rotor request's "State11" in their order. */
typedef struct velmarsund_air_state {
    double SVol;           /* volume flow at the standard state, m3/h */
    double AVol;           /* volume flow at the actual state, m3/h */
    double Temp;           /* dry-bulb temperature, degC */
    double Humidity;       /* relative humidity, % */
    double X;              /* humidity ratio, g/kg dry air */
    double DewPoint;       /* degC */
    double WetBulb;        /* degC */
    double Enthalpy;       /* kJ/kg dry air */
    double Density;        /* kg/m3 */
    double DryMassFlow;    /* kg/h dry air */
    double VapourMassFlow; /* kg/h water vapour */
    double MassFlow;       /* kg/h moist air */
} velmarsund_air_state;

/* The fields of a rotor request (mode "rotor") as plain numbers; a profile is given by its foil
 * thickness, height and pitch. velmarsund_rotor_defaults fills in what a request leaves out. */
typedef struct velmarsund_rotor_input {
    double AirPressure;    /* mbar */
    int HumidityKind;      /* 0 .. 255, as "HumidityKind" */
    int VolumeKind;        /* 0 .. 255, as "VolumeKind" */
    int MatrixType;        /* 0 (P), 1 (E), 3 (K) or 6 (N) */
    int32_t Diameter;      /* mm */
    double FoilThickness;  /* mm */
    double ProfileHeight;  /* mm */
    double ProfilePitch;   /* mm */
    double Speed;          /* 1/min */
    int32_t WheelDepth;    /* mm */
    velmarsund_air_state State11; /* outside air in */
    velmarsund_air_state State21; /* extract air in */
    int Update;            /* nonzero: "Operation": "Update", else "Calculate" */
    int EnergyClass;       /* nonzero: the energy class is calculated ("EnergyClass": true) */
} velmarsund_rotor_input;

/* The results of a rotor request, the fields of its JSON answer. */
typedef struct velmarsund_rotor_result {
    int32_t Status;
    velmarsund_air_state State11;
    velmarsund_air_state State12;
    velmarsund_air_state State21;
    velmarsund_air_state State22;
    double DeltaP1;
    double DeltaP1Std;
    double FaceVelocity1;
    double ChannelVelocity1;
    double DeltaP2;
    double DeltaP2Std;
    double FaceVelocity2;
    double ChannelVelocity2;
    int FrostRisk;         /* 0 or 1 */
    int MatrixType;
    int32_t Diameter;
    double FoilThickness;
    double ProfileHeight;
    double ProfilePitch;
    double Speed;
    int32_t WheelDepth;
    double SensibleHeat1;
    double SensibleHeat2;
    double LatentHeat1;
    double LatentHeat2;
    double WaterTransfer1;
    double WaterTransfer2;
    double TempEff1;
    double TempEff2;
    double HumEff1;
    double HumEff2;
    double AhriSensible1;
    double AhriSensible2;
    double AhriLatent1;
    double AhriLatent2;
    double AhriTotal1;
    double AhriTotal2;
    double TotalHeat1;
    double TotalHeat2;
    double Condensate1;
    double Condensate2;
    double EnergyEff;
    int HClass;            /* 1 .. 6, 0 when not calculated */
    char HClassText[8];    /* e.g. "H1", NUL-terminated */
    char HClassLabel[336]; /* e.g. "73.4% / H1", NUL-terminated; holds any value's label */
    double TempEffBalanced;
    double MotorPower;
    double MotorCurrent;
    int EnergyClassError;  /* 0 or 1 */
} velmarsund_rotor_result;

/* The values a rotor request of matrix type `matrix_type` takes for the fields it leaves out:
 * 1013 mbar, diameter 0, foil 0.08 mm, height 1.9 mm, pitch 5.2 mm, the matrix type's speed, depth
 * 200 mm, no states, "Calculate", energy class on. */
VELMARSUND_API void velmarsund_rotor_defaults(velmarsund_rotor_input* input, int matrix_type);

/* The rotor calculation of `input` into *result, no memory allocated: returns 0, or a
 * velmarsund_status with *message (when message is not NULL) set to the text rotorcalc answers in
 * "error" for the same request, to be freed with velmarsund_free. */
VELMARSUND_API int velmarsund_rotor(const velmarsund_rotor_input* input, velmarsund_rotor_result* result,
                                    char** message);

#ifdef __cplusplus
}
#endif

#endif /* VELMARSUND_H */
