import { JsonSchemaValidator } from './JsonSchemaValidator';

export default JsonSchemaValidator;
